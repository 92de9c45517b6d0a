#pragma once

#include <cstddef>

namespace fern {

// Counts the allocations made through operator new while it lives, on any thread.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  size_t Made() const;

 private:
  size_t start;
};

}  // namespace fern
