#pragma once

#include <tsl/ordered_map.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/keys.h"

namespace fern {

// A map that is walked in insertion order. Its entries lie side by side, so adding or removing one moves the others:
// keep no pointer across a change, and walk a copy (Keys, Values) when the loop's body can re-enter.
template <class Key, class Value>
class OrderedMap {
  using Lookup = typename detail::KeyTraits<Key>::Lookup;

 public:
  using value_type = std::pair<Key, Value>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const value_type& entry : initial) Add(entry.first, entry.second);
  }

  // Reading never inserts. At throws KeyError for a missing key; Find gives null.
  bool Contains(Lookup key) const { return Find(key) != nullptr; }
  const Value* Find(Lookup key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
  }
  Value* Find(Lookup key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value& At(Lookup key) const {
    const Value* value = Find(key);
    if (!value) detail::ThrowMissingKey(detail::DescribeKey(key));
    return *value;
  }
  Value& At(Lookup key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
  Value GetOr(Lookup key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // Add throws KeyError for a key that is there; TryAdd answers false; Set replaces the value and keeps its position.
  Value& Add(const Key& key, Value value) {
    const auto [entry, added] = entries.try_emplace(key, std::move(value));
    if (!added) detail::ThrowDuplicateKey(detail::DescribeKey(key));
    return const_cast<Value&>(entry->second);
  }
  bool TryAdd(const Key& key, Value value) { return entries.try_emplace(key, std::move(value)).second; }
  Value& Set(const Key& key, Value value) {
    return const_cast<Value&>(entries.insert_or_assign(key, std::move(value)).first->second);
  }
  Value& GetOrAdd(const Key& key) { return entries[key]; }

  bool Remove(Lookup key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
  }
  void Clear() { entries.clear(); }

  int Count() const { return static_cast<int>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const value_type& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(entries.size());
    for (const value_type& entry : *this) values.push_back(entry.second);
    return values;
  }

  // Random access in insertion order. Values may be changed through these; keys must not be.
  const_iterator begin() const { return entries.data(); }
  const_iterator end() const { return begin() + entries.size(); }
  iterator begin() { return const_cast<iterator>(entries.data()); }
  iterator end() { return begin() + entries.size(); }

  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  tsl::ordered_map<Key, Value, typename detail::KeyTraits<Key>::Hash, std::equal_to<>, std::allocator<value_type>,
                   std::vector<value_type>>
      entries;
};

}  // namespace fern
