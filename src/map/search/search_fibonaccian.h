#pragma once

#include <functional>
#include <span>
#include <utility>

#include "base/object.h"

namespace fern {

class BaseSprite;

// Two neighbouring Fibonacci numbers, `g` the larger, which a Fibonacci search steps down through.
struct Fib {
  // The smallest Fibonacci number not below n, and the one before it.
  explicit Fib(int n);
  int Get() const { return g; }
  int Next();
  int Prev();

  int f = 1;
  int g = 0;
};

// Finds an element in a list sorted by the comparison, which is negative when the element ranks before the key, 0
// when it matches and positive after it. A miss gives the empty value.
template <class T, class U>
class SearchFibonaccian {
 public:
  using Comparison = std::function<int(const T&, const U&)>;

  void SetCompare(Comparison value) { comparison = std::move(value); }

  T BinarySearch(std::span<const T> list, const U& key) const {
    for (int lo = 0, hi = static_cast<int>(list.size()) - 1; lo <= hi;) {
      const int mid = (lo + hi) / 2;
      const int rank = comparison(list[mid], key);
      if (rank == 0) return list[mid];
      if (rank > 0) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    return T();
  }

  T FibSearch(std::span<const T> list, const U& key) const {
    Fib step(static_cast<int>(list.size()));
    for (int lo = 0, hi = static_cast<int>(list.size()); lo < hi;) {
      while (step.Get() > hi - lo) step.Prev();
      const int probe = lo + step.Get() - 1;
      const int rank = comparison(list[probe], key);
      if (rank == 0) return list[probe];
      if (rank > 0) {
        hi = probe;
      } else {
        lo = probe + 1;
      }
    }
    return T();
  }

 private:
  Comparison comparison;
};

// Guesses where the value lies from the values at the ends, in a list sorted from low to high; -1 when it is not
// there.
int InterpolationSearch(std::span<const int> list, int value);
// The same over sprites sorted by the id of their save records; empty when none has it.
Ptr<BaseSprite> InterpolationSearch(std::span<const Ptr<BaseSprite>> list, int id);

}  // namespace fern
