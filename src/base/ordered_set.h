#pragma once

#include <tsl/ordered_set.h>

#include <initializer_list>
#include <vector>

#include "base/keys.h"

namespace fern {

// A set that is walked in insertion order. Walk a copy (Items) when the loop's body can change it.
template <class T>
class OrderedSet {
  using Lookup = typename detail::KeyTraits<T>::Lookup;

 public:
  using value_type = T;
  using const_iterator = const T*;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> initial) : items(initial) {}

  bool Contains(Lookup item) const { return items.find(item) != items.end(); }
  // Both answer whether the set changed.
  bool Add(const T& item) { return items.insert(item).second; }
  bool Remove(Lookup item) {
    const auto found = items.find(item);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
  }
  void Clear() { items.clear(); }

  int Count() const { return static_cast<int>(items.size()); }
  bool Empty() const { return items.empty(); }
  std::vector<T> Items() const { return items.values_container(); }

  // Random access in insertion order.
  const T* begin() const { return items.data(); }
  const T* end() const { return begin() + items.size(); }

  bool operator==(const OrderedSet& other) const { return items == other.items; }

 private:
  tsl::ordered_set<T, typename detail::KeyTraits<T>::Hash, std::equal_to<>, std::allocator<T>, std::vector<T>> items;
};

}  // namespace fern
