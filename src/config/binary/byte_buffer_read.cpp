/*
 * Moves a cursor through an owned copy of the bytes. Numbers and texts alike pass through
 * ReadBytes, which checks the range before it moves the cursor. The count of misses lets a caller
 * make several reads and test once afterwards whether one of them failed.
 */
#include "config/binary/byte_buffer_read.h"

#include <utility>

#include "base/errors.h"
#include "base/numbers.h"
#include "config/binary/byte_buffer_replace.h"
#include "core/logger.h"

namespace fern {

void ByteBufferRead::ResetData(std::string data) {
  byteData = std::move(data);
  readIndex = 0;
}

void ByteBufferRead::Seek(int pos) { readIndex = Clamp(pos, 0, Length()); }

bool ByteBufferRead::IsOutRange(int64_t start, int64_t length) {
  if (Bit::BitConverter::Holds(byteData, start, length)) return false;
  ++outRange;
  Logger::LogError(Logger::StrConcat("Out of Range Bytes: totalSize:", Length(), "    readSize:", start + length,
                                     "     outRange:", outRange));
  return true;
}

std::string ByteBufferRead::ReadBytes(int length) {
  if (length < 0) throw ArgumentError("A negative number of bytes cannot be read");
  // The zeros have the length asked for, so Read can still convert them to a number.
  if (IsOutRange(readIndex, length)) return std::string(length, '\0');
  // exchange hands substr the old position while it stores the new one.
  return byteData.substr(std::exchange(readIndex, readIndex + length), length);
}

void ByteBufferRead::ReplaceBytes(std::string_view byteArr, int pos) {
  ByteBufferReplace::ReplaceBytes(byteData, byteArr, pos);
}

}  // namespace fern
