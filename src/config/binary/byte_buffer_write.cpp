/*
 * Appends to byteList or, in fixed mode, overwrites byteData at writeIndex. The typed writes all
 * end in WriteBytes, which alone picks the buffer and checks the room.
 */
#include "config/binary/byte_buffer_write.h"

#include "base/lists.h"
#include "config/binary/bit_converter.h"

namespace fern {

void ByteBufferWrite::WriteBytes(std::string_view data) {
  if (!useFixedLength) {
    byteList += data;
  } else if (Bit::BitConverter::Holds(byteData, writeIndex, Count(data))) {
    // Only a write that fits moves the position, so after a dropped one a shorter one may still
    // fit.
    byteData.replace(writeIndex, data.size(), data);
    writeIndex += Count(data);
  }
}

// Each component is fitted by itself: a fixed buffer with 4 bytes left takes x and drops y.
void ByteBufferWrite::WriteVector2(Vec2 vector) {
  for (const float value : {vector.x, vector.y}) Write<float>(value);
}

void ByteBufferWrite::WriteVector3(Vec3 vector) {
  for (const float value : {vector.x, vector.y, vector.z}) Write<float>(value);
}

void ByteBufferWrite::WriteVector3Int(Cell3 vector) {
  for (const int value : {vector.x, vector.y, vector.z}) Write<int32_t>(value);
}

void ByteBufferWrite::WriteString(std::string_view str) {
  Write<int32_t>(Count(str));
  WriteBytes(str);
}

void ByteBufferWrite::Clear() {
  if (useFixedLength) {
    // The old bytes stay, and GetBytes still returns them until they are overwritten.
    writeIndex = 0;
  } else {
    byteList.clear();
  }
}

}  // namespace fern
