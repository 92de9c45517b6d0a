/*
 * Reads CSV lines, and binary buffers that hold variable-length integers, texts and floats. The
 * CSV reader moves the caller's offset past what it has read. The binary readers instead return
 * the number of bytes used, which the caller adds to its index. Their bytes all come through
 * Slice, so a value cut off by the end of the buffer throws ParseError.
 */
#include "config/game_assist.h"

#include <limits>
#include <type_traits>

#include "base/errors.h"
#include "config/binary/bit_converter.h"
#include "platform/app/files.h"

namespace fern::GameAssist {

namespace {

// Drops the enclosing quotes, turns a doubled quote inside them into one, and drops carriage
// returns outside them: "a ""b""" becomes a "b".
std::string Unquote(std::string_view field) {
  std::string text;
  bool quoted = false;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '"') {
      if (quoted || field[i] != '\r') text += field[i];
    } else if (quoted && i + 1 < field.size() && field[i + 1] == '"') {
      text += field[++i];
    } else {
      quoted = !quoted;
    }
  }
  return text;
}

// Also refuses a negative length, which a damaged length prefix can yield. The 64-bit start lets
// callers add to an int index without overflow.
std::string_view Slice(std::string_view buffer, int64_t start, int64_t length) {
  if (!Bit::BitConverter::Holds(buffer, start, length)) throw ParseError("An item runs past the end of its buffer");
  return buffer.substr(start, length);
}

template <class Signed>
int ReadVariant(std::string_view buffer, int index, Signed& value) {
  using Unsigned = std::make_unsigned_t<Signed>;
  // 32 / 7 + 1 = 5 bytes for 32 bits and 10 for 64. The limit ends a run of bytes that all
  // announce another, and keeps the shift below the word's width.
  constexpr int kMostBytes = std::numeric_limits<Unsigned>::digits / 7 + 1;
  Unsigned word = 0;
  int size = 0;
  for (bool more = true; more && size < kMostBytes; ++size) {
    const char byte = Slice(buffer, int64_t{index} + size, 1)[0];
    // Each byte brings seven bits, the lowest group first; its top bit says whether another byte
    // follows.
    word |= static_cast<Unsigned>(byte & 0x7F) << (7 * size);
    more = byte & 0x80;
  }
  // The lowest bit holds the sign, so the words 0, 1, 2, 3 mean 0, -1, 1, -2. The bytes AC 02 make
  // the word 44 + 2 * 128 = 300 and so the value 150.
  value = static_cast<Signed>((word >> 1) ^ (0 - (word & 1)));
  return size;
}

}  // namespace

// The fields are views into csvContent or into the strings of unquoted, so both must outlive them.
// A deque is needed because it does not move its strings as it grows. It is not emptied here, so
// one deque can serve many lines.
void readCsvLine(std::string_view csvContent, size_t& offset, std::vector<std::string_view>& fields,
                 std::deque<std::string>& unquoted) {
  fields.clear();
  const char* const text = csvContent.data();
  const size_t size = csvContent.size();
  size_t start = offset;
  bool quoted = false;
  bool plain = true;
  while (offset < size) {
    const char unit = text[offset++];
    // A doubled quote flips this twice and so leaves the state as it was.
    if (unit == '"') quoted = !quoted;
    if (unit == '"' || unit == '\r') plain = false;
    // Inside quotes, a comma or a line break belongs to the field.
    if (quoted || (unit != ',' && unit != '\n')) continue;

    // The offset already stands behind the separator, hence the - 1.
    const std::string_view field(text + start, offset - 1 - start);
    // Only a field with a quote or a carriage return is copied; the others stay views into the
    // text.
    fields.push_back(plain ? field : unquoted.emplace_back(Unquote(field)));
    if (unit == '\n') return;
    start = offset;
    plain = true;
  }
}

std::vector<std::string> readCsvLine(std::string_view csvContent, size_t& offset) {
  std::vector<std::string_view> fields;
  std::deque<std::string> unquoted;
  readCsvLine(csvContent, offset, fields, unquoted);
  // Copies the fields into strings before the deque that some of them point into is destroyed.
  return {fields.begin(), fields.end()};
}

std::optional<std::string> ReadBinFile(std::string_view fileName) {
  return platform::Files::Read("table/" + std::string(fileName));
}

std::optional<std::string> ReadCsvFile(std::string_view fileName) { return ReadBinFile(fileName); }

int ReadInt32Variant(std::string_view ioBuffer, int ioIndex, int& value) {
  return ReadVariant(ioBuffer, ioIndex, value);
}

int ReadInt64Variant(std::string_view ioBuffer, int ioIndex, int64_t& value) {
  return ReadVariant(ioBuffer, ioIndex, value);
}

int ReadString(std::string_view ioBuffer, int ioIndex, std::string& value) {
  int length = 0;
  const int prefix = ReadVariant(ioBuffer, ioIndex, length);
  value = Slice(ioBuffer, int64_t{ioIndex} + prefix, length);
  return prefix + length;
}

int ReadFloat(std::string_view ioBuffer, int ioIndex, float& value) {
  int length = 0;
  const int prefix = ReadVariant(ioBuffer, ioIndex, length);
  const std::string_view bytes = Slice(ioBuffer, int64_t{ioIndex} + prefix, length);
  // Uses the first four bytes of the item, and a shorter one throws. The return value still counts
  // the full length, so the caller lands on the next item.
  value = Bit::BitConverter::To<float>(Slice(bytes, 0, sizeof(float)), 0);
  return prefix + length;
}

}  // namespace fern::GameAssist
