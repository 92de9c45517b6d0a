#include "map/search/search_fibonaccian.h"

#include <cstdint>

#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

Fib::Fib(int n) {
  while (g < n) Next();
}

int Fib::Next() {
  f = std::exchange(g, f + g);
  return g;
}

int Fib::Prev() {
  g = std::exchange(f, g - f);
  return g;
}

namespace {

// The index of the value, or -1. The ends are looked at first: a list of one, or a stretch whose ends are equal,
// leaves nothing to interpolate between.
template <class ValueAt>
int InterpolatedIndex(int count, int value, ValueAt valueAt) {
  for (int lo = 0, hi = count - 1; lo <= hi;) {
    const int low = valueAt(lo);
    const int high = valueAt(hi);
    if (low == value) return lo;
    if (high == value) return hi;
    if (value < low || value > high || low == high) return -1;
    const float share = static_cast<float>(int64_t{value} - low) / static_cast<float>(int64_t{high} - low);
    const int probe = lo + static_cast<int>(share * static_cast<float>(hi - lo));
    if (probe < lo || probe > hi) return -1;
    const int found = valueAt(probe);
    if (found == value) return probe;
    if (value < found) {
      hi = probe - 1;
    } else {
      lo = probe + 1;
    }
  }
  return -1;
}

}  // namespace

int InterpolationSearch(std::span<const int> list, int value) {
  const int index = InterpolatedIndex(static_cast<int>(list.size()), value, [&](int i) { return list[i]; });
  return index < 0 ? -1 : list[index];
}

Ptr<BaseSprite> InterpolationSearch(std::span<const Ptr<BaseSprite>> list, int id) {
  const int index = InterpolatedIndex(static_cast<int>(list.size()), id, [&](int i) { return list[i]->Record()->ID; });
  return index < 0 ? nullptr : list[index];
}

}  // namespace fern
