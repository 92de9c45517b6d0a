#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Patches bytes in place. Each byte that falls outside is logged and skipped.
namespace fern::ByteBufferReplace {

void ReplaceByte(std::string& byteData, char value, int64_t pos);
void ReplaceBytes(std::string& byteData, std::string_view byteArr, int64_t pos);
void ReplaceInt32(std::string& byteData, int32_t value, int64_t pos);

}  // namespace fern::ByteBufferReplace
