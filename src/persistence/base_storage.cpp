#include "persistence/base_storage.h"

#include "base/errors.h"
#include "base/routine.h"
#include "persistence/base_data.h"
#include "persistence/storage_manager.h"

namespace fern {
namespace {

// Records of a collection that are built ahead of the first save in one frame: about a millisecond on a large map.
constexpr int kAheadPerFrame = 32;
// A map's first frames are its busiest.
constexpr float kAheadDelaySeconds = 1;

}  // namespace

void BaseStorage::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  Require(bData()).Init(parent, key, isRoot);
}

bool BaseStorage::HasArchive() const { return Require(bData()).HasArchive(); }

void BaseStorage::LoadArchive() {
  if (!bData()) throw NullError("eeeeeee  " + TypeName());
  if (HasArchive()) {
    bData()->LoadArchive();
    OnLoadData();
  } else {
    FirstCreateData();
    StopRoutine(buildingAhead);
    buildingAhead = StartRoutine(this, BuildAhead());
  }
  ParseData();
}

void BaseStorage::Destory() {
  StopRoutine(buildingAhead);
  Require(bData()).Destory();
}

void BaseStorage::SyncData() {
  StopRoutine(buildingAhead);
  if (!bData()) return;
  SerializeRunTimeData();
  bData()->SyncData();
}

void BaseStorage::SyncAndMark(int table) {
  SyncData();
  StorageManager::GetInstance().DepositoryTable(table);
}

Routine BaseStorage::BuildAhead() {
  co_await Seconds(kAheadDelaySeconds);
  for (;;) {
    BaseData* record = bData();
    int budget = kAheadPerFrame;
    if (!record || !record->Done() || record->BuildAhead(budget)) co_return;
    co_await NextFrame();
  }
}

}  // namespace fern
