#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/event.h"
#include "persistence/i_storage.h"

namespace fern {

// An event that takes the room of a pointer until its first listener comes: a map holds tens of thousands of records
// and collections, and hardly any of them is listened to.
template <class Signature>
class SparseEvent;

template <class Result, class... Args>
class SparseEvent<Result(Args...)> {
 public:
  using Listener = typename Event<Result(Args...)>::Listener;

  void Add(const Listener& listener) {
    if (!event) event = std::make_unique<Event<Result(Args...)>>();
    event->Add(listener);
  }
  void Remove(const Listener& listener) {
    if (event) event->Remove(listener);
  }
  bool Contains(const Listener& listener) const { return event && event->Contains(listener); }
  void Clear() {
    if (event) event->Clear();
  }
  size_t Size() const { return event ? event->Size() : 0; }
  explicit operator bool() const { return Size() > 0; }

  Result operator()(detail::Pass<Args>... args) const {
    if (!event) return Result();
    return (*event)(args...);
  }

 private:
  std::unique_ptr<Event<Result(Args...)>> event;
};

// What records and collections share: a name under a parent node, and the node found or made there. The binding is not
// part of the value: a copy starts unbound, and assigning leaves it as it was.
class BoundStorage : public IStorage {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) override;
  bool HasArchive() const override;
  void Destory() final;

  // Whether there is a node.
  bool Done() const { return static_cast<bool>(rootNode); }
  // The key that the storage was bound with: its node's name, unless it has no node of that name.
  const std::string& FullName() const;

  // Run at the end of every SyncData, and of every LoadArchive with Done.
  SparseEvent<void()> onSaveArchive;
  SparseEvent<void(bool)> onLoadArchive;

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

  // The bytes of the values that were written, and the children that were, in one block of their own, which most
  // records need: none for a collection or record with neither.
  class Kept {
   public:
    Kept() = default;
    Kept(std::string_view values, std::span<const NVSNode* const> nodes);
    // With room for that many children, none of them yet.
    Kept(std::string_view values, size_t nodes);
    Kept(Kept&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    Kept& operator=(Kept&& other) noexcept;
    ~Kept();

    std::string_view Values() const;
    // The children may be replaced in place, by a save that gives one a new node.
    std::span<const NVSNode*> Nodes() const;

   private:
    struct Block;
    Block* block = nullptr;
  };

  // What the last save wrote, or what loading read where a save would have written just that, so that the next save can
  // pass over what has not changed since, in memory or in the tree. It holds only while the node has not changed
  // (NVSCollectionNode::Changes), and is dropped with the binding.
  struct Written {
    const NVSNode* node = nullptr;
    uint64_t changes = 0;
    Kept kept;            // the fields or items as they were, byte for byte, and the children written
    bool asItem = false;  // holds no child but those of the fields that have values
  };

 private:
  // Only while the node does not bear the key: without a node, say, or while bound to an item of another name.
  std::unique_ptr<std::string> heldKey;

 protected:
  // A map holds tens of thousands of records and collections: what follows takes the room left at the end of this.
  [[no_unique_address]] Written written;
  Ahead ahead = Ahead::No;

 private:
  friend class SavedValue;
  friend class StorageCollection;  // which finds the nodes of its items
  friend class BaseData;           // which builds its fields ahead

  // Sets the key of a storage that is to be bound to that node.
  void KeepKey(std::string_view name, const NVSNode* node);
};

}  // namespace fern
