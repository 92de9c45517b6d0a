/*
 * Reads and writes whole files through the platform layer and logs what fails. Read builds on
 * ReadBytes: it looks at the leading mark, strips it and converts UTF-16 to UTF-8.
 */
#include "core/util/file_read_write.h"

#include "base/text.h"
#include "core/logger.h"
#include "platform/app/files.h"

namespace fern::FileReadWrite {
namespace {

using platform::Files;

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](size_t offset) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[offset]);
    const auto second = static_cast<unsigned char>(bytes[offset + 1]);
    return bigEndian ? first << 8 | second : second << 8 | first;
  };
  std::string text;
  // Stops before an odd last byte, which cannot form a unit.
  for (size_t offset = 0; offset + 1 < bytes.size(); offset += 2) {
    char32_t point = unitAt(offset);
    // A high half counts only if a whole low half follows it.
    const bool pairs =
        point >= 0xD800 && point < 0xDC00 && offset + 3 < bytes.size() && (unitAt(offset + 2) & 0xFC00) == 0xDC00;
    if (pairs) {
      offset += 2;
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF600, which is 0x1F600. The
      // offset has already moved to the low half, so the loop's own step passes the pair.
      point = 0x10000 + ((point & 0x3FF) << 10 | (unitAt(offset) & 0x3FF));
    } else if (point >= 0xD800 && point < 0xE000) {
      point = 0xFFFD;  // half a pair, which stands for nothing
    }
    AppendUtf8(text, point);
  }
  return text;
}

}  // namespace

bool Write(const std::filesystem::path& path, std::string_view bytes) {
  if (Files::Write(path, bytes)) return true;
  Logger::LogError("Cannot write", path.string());
  return false;
}

std::string ReadBytes(const std::filesystem::path& path) {
  const OptionalText bytes = Files::Read(path);
  // Existence is asked only after a failed read, to keep a missing file out of the log.
  if (!bytes && Files::Exists(path)) Logger::LogError("Cannot read", path.string());
  return bytes.value_or("");
}

std::string Read(const std::filesystem::path& path) {
  const std::string bytes = ReadBytes(path);
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  // Without a mark the bytes are returned unchanged.
  return bytes;
}

}  // namespace fern::FileReadWrite
