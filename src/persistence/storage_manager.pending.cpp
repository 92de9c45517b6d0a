/*
 * Gives some StorageManager methods bodies that do nothing; GetTable answers an empty name for
 * every number, and LoadSync by number a null root.
 */
#include "persistence/storage_manager.h"

namespace fern {

void StorageManager::Init() {}

void StorageManager::ExitArchive() {}

void StorageManager::ChangeUser() {}

void StorageManager::SavePlayerOri(bool) {}

void StorageManager::ForceSaveArchive() {}

void StorageManager::DepositoryTable(int) {}

std::string StorageManager::GetTable(int) const { return {}; }

Ptr<NVSObjectNode> StorageManager::LoadSync(int) { return nullptr; }

}  // namespace fern
