#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/storage_collection.h"

namespace fern {

// A vector that can be a saved field; it converts to and from a plain one. Hold it by value, and records in it by Ptr.
template <class Item>
class StorageList final : public std::vector<Item>, public StorageCollection {
 public:
  using std::vector<Item>::vector;
  StorageList() = default;
  StorageList(std::vector<Item> items) : std::vector<Item>(std::move(items)) {}

 private:
  bool StoredAsArray() const override { return true; }
  void ClearItems() override { this->clear(); }

  void LoadItem(std::string_view, const Ptr<NVSNode>& node) override {
    Item item{};
    SavedValue(item).Load(rootNode, node);
    this->push_back(std::move(item));
  }

  void WriteItems() override {
    // The items of a vector of bool have no address.
    for (std::conditional_t<std::is_same_v<Item, bool>, bool, Item&> item : *this) WriteItem({}, item);
  }
};

}  // namespace fern
