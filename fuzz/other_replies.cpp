/*
 * Passes each libFuzzer input to OtherReplies, where its first byte, modulo 6, picks the reader.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fern::fuzz::OtherReplies({reinterpret_cast<const char*>(data), size});
  return 0;
}
