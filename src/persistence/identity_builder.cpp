/*
 * Counts ids in one map in memory, and copies a kind's counter to the archive only when a storage
 * id is drawn.
 */
#include "persistence/identity_builder.h"

#include "core/game_constants.h"
#include "persistence/storage_manager.h"

namespace fern {

void IdentityBuilder::Init(const Ptr<NVSNode>& parent, std::string_view key) {
  identityStorage.Init(parent, key);
  identityStorage.LoadArchive();
  for (const auto& [kind, id] : identityStorage) ids[kind] = id;
}

// A new kind is put in at -1, so its first id is 0; a kind last at 7 gives 8.
int IdentityBuilder::DistributionRuntimeID(int kind) { return ++ids.try_emplace(kind, -1).first->second; }

// The counter is shared with DistributionRuntimeID, so a runtime id drawn for the same kind leaves
// a gap here.
int IdentityBuilder::DistributionRuntimeStorageID(int kind) {
  const int id = DistributionRuntimeID(kind);
  identityStorage.Set(kind, id);
  identityStorage.SyncData();
  StorageManager::GetInstance().SaveOri(GameConstants::STORAGE_TABLE_ID, false);
  return id;
}

}  // namespace fern
