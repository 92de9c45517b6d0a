#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/ordered_map.h"
#include "base/parse.h"
#include "persistence/storage_collection.h"

namespace fern {

// An OrderedMap that can be a saved field; it converts to and from a plain one. Hold it, and collections in it, by
// value, and records in it by Ptr. Keys are integers or enumerations, stored in decimal, or texts that are legal node
// names.
template <class Key, class Value>
class StorageDictionary final : public OrderedMap<Key, Value>, public StorageCollection {
 public:
  using OrderedMap<Key, Value>::OrderedMap;
  StorageDictionary() = default;
  StorageDictionary(OrderedMap<Key, Value> initial) : OrderedMap<Key, Value>(std::move(initial)) {}

 private:
  static Key ParseToValue(std::string_view name) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return Key(name);
    } else if constexpr (sizeof(Key) == sizeof(int64_t)) {
      return static_cast<Key>(ParseLong(name));
    } else {
      return static_cast<Key>(ParseInt(name));
    }
  }

  static std::string ConvertToString(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return key;
    } else {
      static_assert(std::is_integral_v<Key> || std::is_enum_v<Key>, "A saved key is a number, an enumeration or text");
      return std::to_string(static_cast<int64_t>(key));
    }
  }

  void ClearItems() override { this->Clear(); }

  void LoadItem(std::string_view name, const Ptr<NVSNode>& node) override {
    Value value{};
    SavedValue(value).Load(rootNode, node);
    this->Add(ParseToValue(name), std::move(value));
  }

  void WriteItems() override {
    for (auto& [key, value] : *this) WriteItem(ConvertToString(key), value);
  }
};

}  // namespace fern
