/*
 * Splits a packed file into its chunks and builds such a file from chunks. Both directions share
 * one layout, with offsets counted from the start of the file, so a change to one needs the same
 * change in the other.
 */
#include "config/binary/analysis_bin.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "config/binary/byte_buffer_read.h"
#include "config/binary/byte_buffer_write.h"

namespace fern {

namespace {

constexpr int kCountSize = sizeof(int32_t);
constexpr int kEntrySize = 2 * sizeof(int32_t);

}  // namespace

void AnalysisBin::AnalysisData(std::string_view byteData, const Action<std::string_view>& callBack) {
  ByteBufferRead reader(byteData);
  const int count = reader.Read<int32_t>();
  for (int i = 0; i < count; ++i) {
    const int offset = reader.Read<int32_t>();
    const int length = reader.Read<int32_t>();
    // A read past the end gives zeros, which would pass for an empty chunk at 0, so the reader's
    // count of misses is tested as well.
    if (reader.OutRangeCount() > 0 || reader.IsOutRange(offset, length)) {
      throw ParseError(Format("chunk {0} of {1} lies outside the file", i + 1, count));
    }
    // The chunk is a view into the caller's bytes and lives no longer than they do.
    callBack(byteData.substr(offset, length));
  }
}

std::string AnalysisBin::Pack(const std::vector<std::string>& chunks) {
  ByteBufferWrite writer;
  writer.Write<int32_t>(Count(chunks));
  // The first chunk follows the table: chunks of 5 and 3 bytes get the offsets 4 + 2 * 8 = 20 and
  // 25.
  int offset = kCountSize + Count(chunks) * kEntrySize;
  for (const std::string& chunk : chunks) {
    writer.Write<int32_t>(offset);
    writer.Write<int32_t>(Count(chunk));
    offset += Count(chunk);
  }
  for (const std::string& chunk : chunks) writer.WriteBytes(chunk);
  return writer.GetBytes();
}

}  // namespace fern
