/*
 * Inert definitions for part of NVStorage's interface: arguments are ignored, callbacks are not
 * called, and the answers are false, zero, empty or null. The same members are defined in
 * nv_storage.cpp, so a program can link only one of the two files.
 */
#include "cloudstore/nv_storage.h"

namespace fern {

void NVStorage::InitSDK(MaybeText, MaybeText, MaybeText, bool, MaybeText) {}

bool NVStorage::SetupArchive(std::string_view) { return false; }

void NVStorage::ExitCurrentArchive() {}

OptionalText NVStorage::LocalDBId() { return {}; }

int64_t NVStorage::LatestUploadTime() { return 0; }

void NVStorage::ConnectArchive(const NVSConnectCallback&) {}

void NVStorage::QueryRemoteArchive(const OrderedSet<std::string>&, const NVSQueryCallback&) {}

void NVStorage::Pull(const NVSResultCallback&) {}

void NVStorage::Push(const NVSResultCallback&) {}

void NVStorage::StartSync() {}

void NVStorage::SubSyncErrorOccur(const Action<const NVSError&>&) {}

void NVStorage::SubKickOut(const Action<const std::string&>&) {}

void NVStorage::ConfigManualTables(const std::vector<std::string>&) {}

bool NVStorage::ForceSaveAllTables() { return false; }

void NVStorage::ClearLoaclArchive(MaybeText, const NVSResultCallback&) {}

void NVStorage::RenameArchive(std::string_view, std::string_view) {}

void NVStorage::RegisterRoot(const Ptr<NVSNode>&) {}

// GetData passes this empty text to ReadStoredText, which gives null; Register then skips
// RegisterRoot and the caller receives null.
OptionalText NVStorage::GetTableData(std::string_view) { return {}; }

Ptr<NVSNode> NVStorage::ReadStoredText(std::string_view, MaybeText) { return nullptr; }

}  // namespace fern
