#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/object.h"

namespace fern {

class NVSCollectionNode;
class NVSNode;
class NVSTable;

// What a node reports to: its parent, and at the end of the chain the table that owns the tree.
class INVSNodeModify {
 public:
  virtual ~INVSNodeModify() = default;

  virtual void OnUpdateNode(NVSNode& node) = 0;
  virtual void OnRemoveNode(NVSNode& node) = 0;
  virtual void SaveTableAsync(const Action<bool>& callback) = 0;
  virtual bool SaveTable() = 0;
};

namespace detail {

// A node's name, shared by the nodes that bear it: the thousands of records of a map bear the same few field names and
// keys. The names that lists give their items, all different, are each a node's own.
struct SharedNodeName {
  std::string text;
  int holders = 0;
  bool shared = false;
};

}  // namespace detail

// One named node of an archive table's tree. Trees belong to the main thread; only their text reaches the workers.
class NVSNode : public Object {
 public:
  // A name holds none of . $ # [ ] / and no control character; any other throws ArgumentError.
  static bool isNameIllegal(std::string_view name);
  const std::string& Name() const { return renamedInPlace ? NameGivenInPlace() : _name->text; }
  void SetName(std::string_view name);

  // The node's place. Parent and table are empty where there is none.
  Ptr<NVSCollectionNode> parent() const;
  // The same without a hold on it: null where there is none, and once the parent has gone.
  NVSCollectionNode* ParentNode() const;
  Ptr<NVSTable> table();
  Ptr<NVSNode> Root();
  // The names from the root down to here, joined by dots.
  std::string Path() const;

  // These travel up to the owning table. In a tree that no table holds they do nothing, and nothing calls back.
  void OnNodeUpdate();
  void RemoveSelf();
  bool SyncTable2DB();
  void ASyncTable2Db(const Action<bool>& callback);

  // The node in its stored form.
  std::string ToString() const;

 protected:
  explicit NVSNode(std::string_view name);
  NVSNode(const NVSNode&) = delete;
  NVSNode& operator=(const NVSNode&) = delete;
  ~NVSNode() override;

 private:
  // A tree holds many thousands of nodes, so a node is kept small: its parent is the collection that its reports go
  // to, when it has one, and the flags lie in the base's spare byte.
  bool hasParent : 1 = false;
  // In an object node, whose key for it is the name that it had when it came in.
  bool inObject : 1 = false;
  // Given another name while in an object node: the new name is kept aside until the node leaves.
  bool renamedInPlace : 1 = false;

 protected:
  // A basic node's kind of value, in the same byte.
  uint8_t heldKind : 3 = 0;

  // The stored form of every collection above this node has changed.
  void ForgetKeptTextAbove();

  // Where this node's reports go: its parent, or the table whose root it is. Null once that has gone.
  INVSNodeModify* Delegate() const;

 private:
  friend class NVSCollectionNode;
  friend class NVSObjectNode;
  friend class NVSTable;

  using SharedName = detail::SharedNodeName;
  static SharedName* TakeName(std::string_view name);
  static void LetGo(SharedName* name);
  void Rename(std::string_view name);

  // The name under which an object node holds this child: renaming a node in place does not move it there.
  const std::string& Key() const { return _name->text; }
  const std::string& NameGivenInPlace() const;
  // Ends a rename in place: the name given becomes the node's own.
  void TakeNameGivenInPlace();

  // A watch on the parent or the table that reports go to; hasParent tells which of the two it is.
  detail::Watch reportsTo;
  SharedName* _name = nullptr;
};

}  // namespace fern
