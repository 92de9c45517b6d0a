#include "persistence/storage_collection.h"

#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {

void StorageCollection::LoadArchive() {
  if (Done()) {
    ClearItems();
    for (const Ptr<NVSNode>& child : rootNode.Cast<NVSCollectionNode>()->Items()) LoadItem(child->Name(), child);
  }
  onLoadArchive(Done());
}

void StorageCollection::SyncData() {
  // The old node stays in the tree until the new one is whole, so a failure on the way loses nothing.
  const Ptr<NVSNode> oldNode = rootNode;
  CreateNVSNode();
  WriteItems();
  if (oldNode) oldNode->RemoveSelf();
  AttachToParent();
  onSaveArchive();
}

void StorageCollection::WriteItem(std::string_view name, SavedValue item) { item.Write(rootNode, name, nullptr); }

}  // namespace fern
