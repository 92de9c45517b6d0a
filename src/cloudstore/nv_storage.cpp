/*
 * Carries out NVStorage's static calls by handing them on. The NVSClientStorage held by Storage()
 * serves the open archive, the cloud copy and live sync; NVSTable holds the registered trees and
 * saves them; ArchiveFiles works on archives by name. InitSDK puts a fresh NVSClientStorage into
 * Storage(), so it has to come before SetupArchive, which in turn comes before table reads and
 * cloud calls. The header's templates do their untyped work here: text is fetched, parsed into an
 * NVSNode tree, cast to the asked type and then registered.
 */
#include "cloudstore/nv_storage.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/legacy/nvs_android.h"
#include "cloudstore/nvs_client_storage.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "cloudstore/tree/nvs_table.h"

namespace fern {
namespace {

// Uninitialised until InitSDK replaces it. Never destroyed: the application's quit closes what it holds.
Ptr<NVSClientStorage>& Storage() {
  // Before InitSDK the calls still land on a real object: its SetupArchive throws, and its table
  // reads answer empty because it has no database.
  static auto& storage = *new Ptr<NVSClientStorage>(Make<NVSClientStorage>());
  return storage;
}

// Success is the absence of an error: an empty optional gives callback(true, empty), a filled one
// callback(false, error).
void Report(const std::optional<NVSError>& error, const NVSResultCallback& callback) { callback(!error, error); }

}  // namespace

void NVStorage::InitSDK(MaybeText AppId, MaybeText Url, MaybeText token, bool isDebug, MaybeText deviceId) {
  NVSLogger::isDebug = isDebug;
  if (!AppId) throw NullError("NVStorage AppId can not be null");
  if (!Url) throw NullError("NVStorage Url can not be null");
  if (!token) throw NullError("NVStorage token can not be null");

  // The new storage is initialised before it is published. Init throws for an address that is not
  // http or https, and Storage() then still holds the previous object.
  const Ptr<NVSClientStorage> storage = Make<NVSClientStorage>();
  storage->Init(*Url, {OrEmpty(AppId), OrEmpty(token), OrEmpty(deviceId)});
  Storage() = storage;
}

bool NVStorage::SetupArchive(std::string_view archiveId) { return Storage()->SetupArchive(archiveId); }

// NVSTable's registry is static and NVSClientStorage does not touch it, so it is cleared here as
// well; otherwise trees of the archive being left could meet the next one.
void NVStorage::ExitCurrentArchive() {
  NVSTable::ClearAllTable();
  Storage()->ExitCurrentArchive();
}

OptionalText NVStorage::LocalDBId() { return Storage()->LocalDBId(); }

bool NVStorage::IsTableSaved(std::string_view tableName) { return Storage()->IsTableSaved(tableName); }

void NVStorage::KeepWholeCopy() { Storage()->KeepWholeCopy(); }

int64_t NVStorage::LatestUploadTime() { return Storage()->LatestUploadTime(); }

void NVStorage::ConnectArchive(const NVSConnectCallback& callback) { Storage()->ConnectArchive(callback); }

void NVStorage::QueryRemoteArchive(const OrderedSet<std::string>& queryPath, const NVSQueryCallback& callback) {
  Storage()->QueryRemoteArchive(queryPath, callback);
}

void NVStorage::Pull(const NVSResultCallback& callback) { Storage()->Pull(callback); }

void NVStorage::Push(const NVSResultCallback& callback) { Storage()->Push(callback); }

void NVStorage::StartSync() { Storage()->StartSync(); }

void NVStorage::StopSync() { Storage()->StopSync(); }

bool NVStorage::GetSyncStatus() { return Storage()->IsOpenSync(); }

// Listeners are kept on the storage object that is current at the time. InitSDK installs a new
// object with no listeners, so subscribe after it, and unsubscribe before calling it again.
void NVStorage::SubSyncErrorOccur(const Action<const NVSError&>& listener) {
  Storage()->OnSyncErrorOccur.Add(listener);
}

void NVStorage::UnsubSyncErrorOccur(const Action<const NVSError&>& listener) {
  Storage()->OnSyncErrorOccur.Remove(listener);
}

void NVStorage::SubKickOut(const Action<const std::string&>& listener) { Storage()->OnKickOut.Add(listener); }

void NVStorage::UnsubKickOut(const Action<const std::string&>& listener) { Storage()->OnKickOut.Remove(listener); }

// Table settings and saves by name go to the static NVSTable and not through Storage(), so
// replacing the storage object does not reset them here.
void NVStorage::ConfigManualTables(const std::vector<std::string>& tableNames) {
  NVSTable::ConfigManualTables(tableNames);
}

bool NVStorage::SaveTables(const std::vector<std::string>& tableNames) { return NVSTable::SaveTables(tableNames); }

bool NVStorage::ForceSaveTables(const std::vector<std::string>& tableNames) {
  return NVSTable::ForceSaveTables(tableNames);
}

bool NVStorage::ForceSaveAllTables() { return NVSTable::ForceSaveAllTables(); }

bool NVStorage::SaveBatchs(std::vector<NVSBatch>& batches) { return Storage()->SaveBatchs(batches); }

// The batches are taken by value and moved on, so the caller's own vector need not outlive the
// call.
void NVStorage::SaveBatchsAsync(std::vector<NVSBatch> batches, const Action<bool>& callback) {
  Storage()->SaveBatchsAsync(std::move(batches), callback);
}

OptionalText NVStorage::Node2Json(const Ptr<NVSNode>& node) { return NVSJsonSerializer::Node2Json(node); }

void NVStorage::CheckoutArchive2DB(std::string_view archiveId, std::string_view sign, std::string_view random,
                                   const NVSResultCallback& callback) {
  Storage()->CheckoutArchive2DB(archiveId, sign, random, callback);
}

// The merge is finished before Report runs, so the callback is called before this method returns.
// ClearLoaclArchive answers in the same way.
void NVStorage::MergeArchiveSnapshot(std::string_view archiveId, const NVSResultCallback& callback) {
  Report(ArchiveFiles::MergeArchiveSnapshot(archiveId), callback);
}

void NVStorage::ClearLoaclArchive(MaybeText archiveId, const NVSResultCallback& callback) {
  Report(ArchiveFiles::ClearLoaclArchive(archiveId), callback);
}

void NVStorage::RenameArchive(std::string_view oldName, std::string_view newName) {
  ArchiveFiles::RenameArchive(oldName, newName);
}

bool NVStorage::isArchiveEmpty(MaybeText archiveId) { return ArchiveFiles::isArchiveEmpty(archiveId); }

void NVStorage::ReadV0Archive(std::function<void(const OptionalText&)> callback) {
  // Static, so that the reader still exists when an answer arrives after this method has returned.
  static NVSAndroid crossPlatform;
  crossPlatform.ReadV0Archive(std::move(callback));
}

// Lets the header's templates register a root without the header including NVSTable. Register
// filters out null roots before calling this.
void NVStorage::RegisterRoot(const Ptr<NVSNode>& root) { NVSTable::SetTableRootNode(root); }

OptionalText NVStorage::GetTableData(std::string_view tableName) { return Storage()->GetTableData(tableName); }

void NVStorage::GetTableDataAsync(std::string_view tableName, std::function<void(const OptionalText&)> callback) {
  Storage()->GetTableDataAsync(tableName, std::move(callback));
}

// An absent text is handed to the parser as empty text. The table name goes along to both the
// parser and the node conversion.
Ptr<NVSNode> NVStorage::ReadStoredText(std::string_view name, MaybeText text) {
  return ReadStoredValue(name, NVSJSON::ParseTable(name, OrEmpty(text)));
}

Ptr<NVSNode> NVStorage::ReadStoredValue(std::string_view name, const NVSJsonValue& value) {
  return NVSJsonSerializer::NVSJsonObject2Node(name, value);
}

Ptr<NVSNode> NVStorage::ReadPlainText(std::string_view name, MaybeText text) {
  return NVSJsonSerializer::Json2Node(name, text);
}

// The value is written out as text and read back, so that plain JSON takes the same path through
// Json2Node whether it came as a value or as text.
Ptr<NVSNode> NVStorage::ReadPlainValue(std::string_view name, const NVSJsonValue& value) {
  return ReadPlainText(name, NVSJsonSerializer::ToJsonText(value));
}

}  // namespace fern
