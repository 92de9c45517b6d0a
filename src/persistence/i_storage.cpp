/*
 * Binds a storage to the root that StorageManager loads for a table or level, with the root's own
 * name as key; the root must exist, as its name is read at once.
 */
#include "persistence/i_storage.h"

#include "cloudstore/tree/nvs_object_node.h"
#include "persistence/storage_manager.h"

namespace fern {

void IStorage::InitFromTable(int table) {
  const Ptr<NVSObjectNode> root = StorageManager::GetInstance().LoadSync(table);
  Init(root, root->Name(), true);
}

void IStorage::InitFromLevelTable(int levelId) {
  const Ptr<NVSObjectNode> root = StorageManager::GetInstance().LoadLevelSync(levelId);
  Init(root, root->Name(), true);
}

}  // namespace fern
