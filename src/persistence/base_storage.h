#pragma once

#include <string_view>

#include "base/object.h"
#include "persistence/i_storage.h"

namespace fern {

class BaseData;
class Routine;
class RunningRoutine;

// A feature's store: it owns one record, the root of an archive table, and gives it a life cycle. Its owner calls Init,
// LoadArchive, LoadArchived and RegisterEvent once, SyncData at every save point, and UnregisterEvent at logout.
//
// The first save of a table that was empty makes every node of it, which for a large map is more than a frame can hold.
// So from a second after such a load until that save, each frame builds a little of it ahead, out of the tree; the
// save itself then writes only what has changed since, as later saves do.
class BaseStorage : public Object, public IStorage {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) final;
  bool HasArchive() const final;
  // OnLoadData after the record was filled, or FirstCreateData when the table is empty; then ParseData.
  void LoadArchive() override;
  void Destory() override;
  // SerializeRunTimeData, then the record is written into the tree.
  void SyncData() final;

  // Run once every store of the owner has loaded.
  virtual void LoadArchived() {}
  virtual void RegisterEvent() {}
  virtual void UnregisterEvent() {}

 protected:
  // The store's record.
  virtual BaseData* bData() const = 0;

  // SyncData, then StorageManager::DepositoryTable: what a store does after a change of its own.
  void SyncAndMark(int table);

  virtual void FirstCreateData() {}
  virtual void OnLoadData() {}
  // Builds the run-time state from the record, and copies it back.
  virtual void ParseData() {}
  virtual void SerializeRunTimeData() {}

 private:
  Routine BuildAhead();

  Ref<RunningRoutine> buildingAhead;
};

// The usual store, which makes its record itself: class StarProxy : public StorageOf<StarData>.
template <class Record>
class StorageOf : public BaseStorage {
 protected:
  BaseData* bData() const final { return data.Get(); }

  Ptr<Record> data = Make<Record>();
};

}  // namespace fern
