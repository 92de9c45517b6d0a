#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// Inserts into an ascending list, behind every item that is equal.
template <class T, class Less = std::less<>>
void InsertSorted(std::vector<T>& list, T item, Less less = {}) {
  const auto place = std::upper_bound(list.begin(), list.end(), item, less);
  list.insert(place, std::move(item));
}

// A map of maps.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
 public:
  // Makes the inner map when it is missing; ContainsKey does not.
  OrderedMap<Key2, Value>& operator[](const Key1& key1) { return this->GetOrAdd(key1); }
  bool ContainsKey(const Key1& key1, const Key2& key2) const {
    const OrderedMap<Key2, Value>* inner = this->Find(key1);
    return inner && inner->Contains(key2);
  }
};

}  // namespace fern
