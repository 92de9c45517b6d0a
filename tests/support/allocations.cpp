/*
 * Replaces the program's global operator new and delete so that a test can learn how many
 * allocations a stretch of code makes. The replaced forms of new go through Allocate, which adds
 * to one shared atomic total only while at least one AllocationCount is alive. The total is not
 * reset: each AllocationCount remembers where it stood at its start and subtracts that.
 */
#include "tests/support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocations{0};
std::atomic<int> counters{0};

void* Allocate(size_t size, size_t alignment = alignof(std::max_align_t)) {
  if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  void* memory = nullptr;
  // malloc(0) may return null, which would be taken for exhausted memory below, so an empty
  // request becomes one byte.
  if (size == 0) size = 1;
  // Only alignments beyond what malloc guarantees need posix_memalign; its blocks are released by
  // free as well, so every delete form can be the same.
  if (alignment <= alignof(std::max_align_t)) {
    memory = std::malloc(size);
  } else if (posix_memalign(&memory, alignment, size) != 0) {
    memory = nullptr;
  }
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

// Every form ends in malloc, so that the sanitizers still see each block.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void* operator new[](size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<size_t>(alignment)); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

namespace fern {

AllocationCount::AllocationCount() : start(allocations.load()) { ++counters; }

AllocationCount::~AllocationCount() { --counters; }

// Overlapping counts each keep their own start: with a total of 5 at construction and 8 now, this
// gives 3.
size_t AllocationCount::Made() const { return allocations.load() - start; }

}  // namespace fern
