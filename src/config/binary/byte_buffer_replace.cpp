/*
 * Overwrites bytes of a string without changing its length. The functions build on each other down
 * to ReplaceByte, which checks one position at a time.
 */
#include "config/binary/byte_buffer_replace.h"

#include "config/binary/bit_converter.h"
#include "core/logger.h"

namespace fern::ByteBufferReplace {

void ReplaceByte(std::string& byteData, char value, int64_t pos) {
  if (Bit::BitConverter::Holds(byteData, pos, 1)) {
    byteData[pos] = value;
  } else {
    Logger::LogError("Range Out");
  }
}

void ReplaceBytes(std::string& byteData, std::string_view byteArr, int64_t pos) {
  // A patch across the end is written in part: four bytes at position 8 of 10 change the last two
  // and log two errors.
  for (const char value : byteArr) ReplaceByte(byteData, value, pos++);
}

void ReplaceInt32(std::string& byteData, int32_t value, int64_t pos) {
  std::string bytes;
  Bit::BitConverter::GetBytes(value, bytes);
  ReplaceBytes(byteData, bytes, pos);
}

}  // namespace fern::ByteBufferReplace
