#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/geometry.h"

namespace fern {

// Builds what ByteBufferRead reads, in a buffer that grows or in one of fixed capacity.
class ByteBufferWrite {
 public:
  ByteBufferWrite() = default;
  // A write that does not fit is dropped whole.
  explicit ByteBufferWrite(int capacity) : byteData(capacity, '\0'), useFixedLength(true) {}

  void WriteBytes(std::string_view data);
  // Write<int32_t>, Write<float> and so on.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void Write(std::type_identity_t<Number> value) {
    WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
  }
  void WriteVector2(Vec2 vector);
  void WriteVector3(Vec3 vector);
  void WriteVector3Int(Cell3 vector);
  // The number of bytes, then the bytes.
  void WriteString(std::string_view str);

  // A fixed buffer comes whole, with what has not been written.
  const std::string& GetBytes() const { return useFixedLength ? byteData : byteList; }
  // A fixed buffer is only rewound.
  void Clear();
  void SetUseFixedLength(bool value) { useFixedLength = value; }
  // Moves the position in the fixed buffer.
  void Seek(int index) { writeIndex = index; }

 private:
  std::string byteList;
  std::string byteData;
  bool useFixedLength = false;
  int64_t writeIndex = 0;
};

}  // namespace fern
