#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// Something that can be bound to a place in the archive tree, filled from it and written back into it.
class IStorage {
 public:
  virtual ~IStorage() = default;

  // Binds to the parent's child of that name. A record with `isRoot` keeps its fields in the parent itself.
  virtual void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) = 0;
  // Init as the root of a numbered table, or of a level's table, which is read afresh from the database.
  void InitFromTable(int table);
  void InitFromLevelTable(int levelId);

  virtual bool HasArchive() const = 0;
  virtual void LoadArchive() = 0;
  // Takes the node out of the tree; the values in memory stay.
  virtual void Destory() = 0;
  // Writes into the tree. The tree reaches the database at the next save point.
  virtual void SyncData() = 0;
};

}  // namespace fern
