#pragma once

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

// One named node of an archive table's tree. Trees belong to the main thread; only their text reaches the workers.
class NVSNode : public Object {
 public:
  // A name holds none of . $ # [ ] / and no control character; any other throws ArgumentError.
  static bool isNameIllegal(std::string_view name);
  const std::string& Name() const { return _name; }
  void SetName(std::string_view name);

  // The node's place. Parent and table are empty where there is none.
  Ptr<NVSCollectionNode> parent() const;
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

  // The stored form of every collection above this node has changed.
  void ForgetKeptTextAbove();

  Ref<INVSNodeModify> modifyDelegate;

 private:
  friend class NVSCollectionNode;
  friend class NVSTable;

  std::string _name;
  Ref<NVSCollectionNode> _parent;
};

}  // namespace fern
