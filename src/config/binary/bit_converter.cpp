/*
 * Cuts a checked range out of bytes and prints bytes as hexadecimal pairs; the range is a view, so
 * it lives only as long as the bytes it came from.
 */
#include "config/binary/bit_converter.h"

#include <vector>

#include "base/errors.h"
#include "base/format.h"

namespace fern::Bit::BitConverter {

std::string_view Range(std::string_view bytes, int startIndex, int length) {
  if (startIndex < 0) throw ArgumentError("ArgumentOutOfRange startIndex");
  if (length < 0) throw ArgumentError("ArgumentOutOfRange length");
  if (!Holds(bytes, startIndex, length)) throw ArgumentError("Arg_ArrayPlusOffTooSmall");
  return bytes.substr(startIndex, length);
}

std::string ToString(std::string_view bytes) {
  std::vector<std::string> pairs;
  // Unsigned, so that bytes from 0x80 up do not turn negative when they are widened to int.
  for (const unsigned char byte : bytes) pairs.push_back(ToText(int{byte}, "X2"));
  return Join(pairs, "-");
}

}  // namespace fern::Bit::BitConverter
