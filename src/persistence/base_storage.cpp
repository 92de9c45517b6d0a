#include "persistence/base_storage.h"

#include "base/errors.h"
#include "persistence/base_data.h"
#include "persistence/storage_manager.h"

namespace fern {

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
  }
  ParseData();
}

void BaseStorage::Destory() { Require(bData()).Destory(); }

void BaseStorage::SyncData() {
  if (!bData()) return;
  SerializeRunTimeData();
  bData()->SyncData();
}

void BaseStorage::SyncAndMark(int table) {
  SyncData();
  StorageManager::GetInstance().DepositoryTable(table);
}

}  // namespace fern
