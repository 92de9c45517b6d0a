#pragma once

#include <vector>

#include "base/lists.h"
#include "base/object.h"

namespace fern::ReUsePool {

// A plain object that a pool can keep for reuse.
class IReUse {
 public:
  virtual ~IReUse() = default;
  // It has just been taken out of a pool.
  virtual void Spawn() = 0;
  // It has just been handed back, even if the pool was full.
  virtual void UnSpawn() = 0;
  // The pool will not keep it.
  virtual void ReUseOverflowRelease() = 0;
};

// Up to a number of idle objects of one kind, each held by a Handle.
template <class Handle>
class Pool {
 public:
  static constexpr int kDefaultCapacity = 20;

  virtual ~Pool() = default;

  // Objects held beyond a lowered capacity stay until they are taken.
  void SetCapacity(int capacity) { _capacity = capacity; }
  // Empty when the pool is.
  virtual Handle Spawn() {
    while (!held.empty()) {
      const Handle object = held.back();
      held.pop_back();
      if (object) return object;
    }
    return nullptr;
  }
  virtual void UnSpawn(const Handle& object) {
    if (Contains(held, object)) return;
    if (Count(held) >= _capacity) return ReUseOverflowRelease(object);
    held.push_back(object);
  }
  void Clear() {
    for (const Handle& object : std::exchange(held, {})) ReUseOverflowRelease(object);
  }

 private:
  virtual void ReUseOverflowRelease(const Handle& object) = 0;

  int _capacity = kDefaultCapacity;
  std::vector<Handle> held;
};

}  // namespace fern::ReUsePool
