#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "persistence/i_storage.h"

namespace fern {

// What records and collections share: a name under a parent node, and the node found or made there. The binding is not
// part of the value: a copy starts unbound, and assigning leaves it as it was.
class BoundStorage : public IStorage {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) override;
  bool HasArchive() const override;
  void Destory() final;

  // Whether there is a node.
  bool Done() const { return static_cast<bool>(rootNode); }
  const std::string& FullName() const { return fullName; }

  // Run at the end of every SyncData, and of every LoadArchive with Done.
  Event<void()> onSaveArchive;
  Event<void(bool)> onLoadArchive;

 protected:
  BoundStorage() = default;
  BoundStorage(const BoundStorage&) noexcept {}
  BoundStorage& operator=(const BoundStorage&) noexcept { return *this; }

  // Whether the node is an array; otherwise it is an object.
  virtual bool StoredAsArray() const { return false; }
  // Makes, a part at a time, what the first save would write, in a node that stays out of the tree until that save,
  // which then writes only what has changed since and puts the node in its place. Each record of a collection that is
  // written costs one of the budget. Answers whether all is built. Only for a storage that has a node.
  virtual bool BuildAhead(int& budget) = 0;
  // Starts that for a storage that has never had a node, as the parent's child of that name.
  void StartAhead(const Ptr<NVSNode>& parent, std::string_view key);
  // Takes a place without searching for it.
  virtual void BindTo(const Ptr<NVSNode>& parent, std::string_view key, const Ptr<NVSNode>& node);
  bool Fits(const Ptr<NVSNode>& node) const;
  // A new node is filled while it has no parent, so that its table hears of one change only.
  void CreateNVSNode();
  void AttachToParent();

  Ptr<NVSNode> rootNode;
  Ptr<NVSNode> parentNode;

  // The node was made by BuildAhead and is not in the tree yet; Built once all that was there has been written.
  enum class Ahead : uint8_t { No, Building, Built };

  // What the last save wrote, or what loading read where a save would have written just that, so that the next save can
  // pass over what has not changed since, in memory or in the tree. It holds only while the node has not changed
  // (NVSCollectionNode::Changes), and is dropped with the binding.
  struct Written {
    const NVSNode* node = nullptr;
    uint64_t changes = 0;
    std::string values;                 // the fields or items as they were, byte for byte
    std::vector<const NVSNode*> nodes;  // the children that were written
    bool asItem = false;                // holds no child but those of the fields that have values
  };
  // A map holds tens of thousands of records and collections: what follows takes the room left at the end of this.
  [[no_unique_address]] Written written;
  Ahead ahead = Ahead::No;

 private:
  friend class SavedValue;
  friend class StorageCollection;  // which finds the nodes of its items
  friend class BaseData;           // which builds its fields ahead

  std::string fullName;
};

}  // namespace fern
