#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "config/binary/bit_converter.h"

namespace fern {

// A cursor over bytes. A read past the end is logged, gives zero and leaves the cursor where it is.
class ByteBufferRead {
 public:
  explicit ByteBufferRead(std::string_view data = {}) : byteData(data) {}

  void ResetData(std::string data);
  void Clear() { ResetData({}); }
  const std::string& GetBytes() const { return byteData; }

  // The cursor. Seek stays inside the bytes; ReadCount skips unchecked.
  void Seek(int pos);
  void ReadCount(int count) { readIndex += count; }
  int64_t SeekIndex() const { return readIndex; }
  int Length() const { return static_cast<int>(byteData.size()); }
  int64_t Residue() const { return Length() - readIndex; }
  bool IsReadEnd() const { return Residue() <= 0; }
  // Logs and counts a range that does not lie inside the bytes.
  bool IsOutRange(int64_t start, int64_t length);
  int OutRangeCount() const { return outRange; }

  // Read<int32_t>, Read<float> and so on.
  template <class Number>
  Number Read() {
    return Bit::BitConverter::To<Number>(ReadBytes(sizeof(Number)), 0);
  }
  Vec2 ReadVector2() { return {Read<float>(), Read<float>()}; }
  Vec3 ReadVector3() { return {Read<float>(), Read<float>(), Read<float>()}; }
  Cell3 ReadVector3Int() { return {Read<int32_t>(), Read<int32_t>(), Read<int32_t>()}; }
  // Bytes or a text. Throws ArgumentError for a negative length.
  std::string ReadBytes(int length);

  void ReplaceBytes(std::string_view byteArr, int pos);

 private:
  std::string byteData;
  int64_t readIndex = 0;
  int outRange = 0;
};

}  // namespace fern
