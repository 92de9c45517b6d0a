/*
 * Maps private anonymous pages for the run, or fills a string with zeros when the mapping fails,
 * and unmaps only what it mapped.
 */
#include "platform/app/zero_bytes.h"

#include <sys/mman.h>

namespace fern::platform {

ZeroBytes::ZeroBytes(size_t size) : size(size) {
  if (size == 0) return;
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped != MAP_FAILED) {
    start = static_cast<const char*>(mapped);
    return;
  }
  held.assign(size, '\0');
  start = held.data();
}

ZeroBytes::~ZeroBytes() {
  if (held.empty() && start) munmap(const_cast<char*>(start), size);
}

}  // namespace fern::platform
