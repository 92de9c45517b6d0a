#pragma once

#include <string_view>

#include "persistence/bound_storage.h"
#include "persistence/saved_value.h"

namespace fern {

// The archive side of a saved list or dictionary. Every SyncData builds the node anew from the items in memory.
class StorageCollection : public BoundStorage {
 public:
  // Without a node the items in memory stay.
  void LoadArchive() final;
  void SyncData() final;

 protected:
  virtual void ClearItems() = 0;
  // Appends one item, which the implementation fills with SavedValue::Load.
  virtual void LoadItem(std::string_view name, const Ptr<NVSNode>& node) = 0;
  // Calls WriteItem for each item, in order.
  virtual void WriteItems() = 0;

  // An absent record gets no child. A list's items need no name.
  void WriteItem(std::string_view name, SavedValue item);
};

}  // namespace fern
