#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fern::platform {

// A run of zero bytes, to be read only, that takes no memory however long it is: every page of it is the system's
// one page of zeros. It stands in for a large value that is written afterwards, in place, a part at a time.
class ZeroBytes {
 public:
  explicit ZeroBytes(size_t size);
  ZeroBytes(const ZeroBytes&) = delete;
  ZeroBytes& operator=(const ZeroBytes&) = delete;
  ~ZeroBytes();

  std::string_view View() const { return {start, size}; }

 private:
  const char* start = nullptr;
  size_t size = 0;
  std::string held;  // where the system cannot map them
};

}  // namespace fern::platform
