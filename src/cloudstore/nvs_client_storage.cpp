/*
 * Holds the state of one initialised storage: the credentials, the service address, and the
 * database and live sync of the open archive. Init must succeed first; SetupArchive then opens the
 * database and builds the sync object on top of it, and ExitCurrentArchive drops both. Local reads
 * and saves go to the database, while cloud calls create a RemoteArchive for the single operation.
 * With no archive open, the local reads answer empty, zero or false instead of throwing.
 */
#include "cloudstore/nvs_client_storage.h"

#include "base/errors.h"
#include "base/format.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/legacy/nvs_migrate.h"
#include "cloudstore/nvs_client_bridge.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/sync/nvs_db2_remote.h"
#include "cloudstore/sync/remote_archive.h"

namespace fern {
namespace {

// Turns a checkout reply into a stored snapshot, or into the error that stopped it. The body's
// "data" member is itself JSON text, so it is parsed a second time; a missing member counts as
// empty text. Only ParseError is caught, so other exceptions reach the caller.
std::optional<NVSError> StoreSnapshot(std::string_view archiveId, const NVSHttp::Reply& reply) {
  using enum CHECKOUTARCHIVE_CODE;
  if (reply.error) return NVSError{ToNumber(NETWORK_ERROR), reply.error->m_Message};
  if (reply.body.is_null()) return NVSError{ToNumber(JSON_DESERIALIZE_ERROR), "data null"};
  try {
    return ArchiveFiles::WriteSnapshot(archiveId, NVSJSON::ParseStrict(OrEmpty(NVSJSON::TextAt(reply.body, "data"))));
  } catch (const ParseError&) {
    return ArchiveFiles::ErrorOf(JSON_DESERIALIZE_ERROR);
  }
}

}  // namespace

// For the scheme HTTPS followed by host:443/v1?a=b, the scheme is lowered, the authority is cut at
// the slash to host:443, and the default port is dropped, which leaves wss, host and /document.
// Plain http on host:8080 keeps its port and becomes ws.
std::string NVSClientStorage::WebsocketUrlOf(std::string_view serviceUrl) {
  const size_t colon = serviceUrl.find("://");
  const std::string scheme = ToLower(serviceUrl.substr(0, colon));
  const bool secure = scheme == "https";
  // Without a separator, colon is npos and adding 3 would wrap round to 2, so the authority is set
  // to empty and the check below throws.
  std::string_view authority = colon == serviceUrl.npos ? "" : serviceUrl.substr(colon + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.empty() || !(secure || scheme == "http")) {
    throw ArgumentError("NVStorage Url must be an http or https address");
  }

  const std::string_view defaultPort = secure ? ":443" : ":80";
  if (authority.ends_with(defaultPort)) authority.remove_suffix(defaultPort.size());
  return Format("{0}://{1}/document", secure ? "wss" : "ws", authority);
}

void NVSClientStorage::Init(std::string_view serviceUrl, NVSCredentials caller) {
  // Comes first because it can throw; at that point no member has been changed.
  m_WebsocketUrl = WebsocketUrlOf(serviceUrl);
  host = serviceUrl;
  credentials = std::move(caller);
  ArchiveFiles::SetupDBDir();
  // Assigned, not added: on quit only the storage that was initialised last is told to leave its
  // archive.
  NVSClientBridge::GetBridge().OnAppQuit = {this, &NVSClientStorage::ExitCurrentArchive};
  m_Isinit = true;
  NVSLogger::Log("初始化 成功");
}

void NVSClientStorage::RequireInit(const char* message) const {
  if (!m_Isinit) throw Error(message);
}

bool NVSClientStorage::SetupArchive(std::string_view archiveId) {
  ArchiveFiles::IsArchiveIdNameIllegal(archiveId);
  RequireInit("can not setup archive before NVStorage init");
  // The old data has to be migrated before any archive is opened or renamed here.
  if (NVSMigrate::IsShouldMigrateData()) throw Error("you need migrate archive before use it");
  if (storageDb) {
    NVSLogger::LogError(
        "Only one storage archive can be connected at a time, If you want to change the archive, please execute the "
        "exit archive operation first");
    return false;
  }

  // What was saved before the id was known becomes the archive.
  if (!archiveId.empty()) ArchiveFiles::RenameArchive(ArchiveFiles::TMP_ARCHIVE, archiveId);
  // Opened after the rename above, so that the database found under the id is the one that holds
  // the earlier saves.
  storageDb = NVStorageDB::Create(ArchiveFiles::NameOf(archiveId), /*initDB=*/true);
  // An empty id stays empty here, which keeps the unnamed archive local: Remote throws and
  // StartSync does nothing.
  m_Archiveid = archiveId;
  // Needs the open database, because the constructor reads LocalDBId from it.
  db2Remote = Make<NVSDB2Remote>(credentials, m_Archiveid, m_WebsocketUrl, storageDb);
  db2Remote->onKickOut = {this, &NVSClientStorage::ServerKickOutClient};
  db2Remote->onSyncError = {this, &NVSClientStorage::ServerSyncErrorOccur};
  return true;
}

// Reached at logout and again from the quit handler; the second call finds no database and
// returns. Each member is emptied before its object is shut down, so code that runs during the
// shutdown no longer finds that object here.
void NVSClientStorage::ExitCurrentArchive() {
  if (!storageDb) return;
  std::exchange(storageDb, nullptr)->CloseConnect();
  std::exchange(db2Remote, nullptr)->Exit();
}

void NVSClientStorage::KeepWholeCopy() const {
  if (storageDb) storageDb->KeepWholeCopy();
}

OptionalText NVSClientStorage::LocalDBId() const { return storageDb ? storageDb->LocalDBId() : OptionalText(); }

int64_t NVSClientStorage::LatestUploadTime() const { return storageDb ? storageDb->GetUpdateRemoteArchiveTime() : 0; }

bool NVSClientStorage::IsTableSaved(std::string_view tableName) const {
  return storageDb && storageDb->IsSaved(tableName);
}

OptionalText NVSClientStorage::GetTableData(std::string_view tableName) const {
  return storageDb ? storageDb->GetTableByName(tableName) : std::nullopt;
}

void NVSClientStorage::GetTableDataAsync(std::string_view tableName,
                                         std::function<void(const OptionalText&)> callback) const {
  // With no archive the empty answer goes through the main-thread queue, so the caller is not
  // called back from inside its own request.
  if (!storageDb) return TaskQueue::RunAsyncOnMainThread([callback] { callback(std::nullopt); });
  // A table that arrives after its archive was left must not be registered with the next one.
  storageDb->GetTableByNameAsync(tableName, [source = Ref<NVStorageDB>(storageDb), callback](const OptionalText& data) {
    callback(source ? data : std::nullopt);
  });
}

// False before Init. After Init with no archive open, there is no database to refuse the batches:
// the answer is true and they are left as they were. Otherwise the database decides.
bool NVSClientStorage::SaveBatchs(std::vector<NVSBatch>& batches) const {
  return m_Isinit && (!storageDb || storageDb->SaveLettingGo(batches));
}

void NVSClientStorage::SaveBatchsAsync(std::vector<NVSBatch> batches, const Action<bool>& callback) const {
  if (storageDb) storageDb->SaveAsync(std::move(batches), callback);
}

// The operation completes the message: "pull" gives "can not pull archive without archiveId".
Ptr<RemoteArchive> NVSClientStorage::Remote(std::string_view operation) const {
  if (m_Archiveid.empty()) throw Error(Format("can not {0} archive without archiveId", operation));
  return Make<RemoteArchive>(NVSHttp(host, credentials), m_Archiveid, storageDb);
}

// Needs no RequireInit: the id is set only by SetupArchive, which demands Init, so the id check in
// Remote covers both.
void NVSClientStorage::ConnectArchive(const NVSConnectCallback& callback) const {
  Remote("connect remote")->Connect(callback);
}

void NVSClientStorage::QueryRemoteArchive(const OrderedSet<std::string>& queryPath,
                                          const NVSQueryCallback& callback) const {
  RequireInit("query remote archive before init");
  const Ptr<RemoteArchive> remote = Remote("query remote");
  // A broken precondition is thrown, in the order init, id, path, and does not go to the callback.
  if (queryPath.Empty()) throw Error("have no query path");
  remote->Query(queryPath.Items(), callback);
}

void NVSClientStorage::Pull(const NVSResultCallback& callback) const {
  RequireInit("can not pull archive before NVStorage init");
  Remote("pull")->Pull(callback);
}

void NVSClientStorage::Push(const NVSResultCallback& callback) const {
  RequireInit("can not push archive before NVStorage init");
  Remote("push")->Push(callback);
}

// Unlike Pull and Push, this reports a missing Init or an empty id through the callback, at once
// and before any request is made.
void NVSClientStorage::CheckoutArchive2DB(std::string_view archiveId, std::string_view sign, std::string_view random,
                                          const NVSResultCallback& callback) const {
  if (!m_Isinit) return callback(false, ArchiveFiles::ErrorOf(CHECKOUTARCHIVE_CODE::NOT_INIT));
  if (archiveId.empty()) return callback(false, ArchiveFiles::ErrorOf(CHECKOUTARCHIVE_CODE::ARCHIVE_ID_IS_NULL));
  ArchiveFiles::IsArchiveIdNameIllegal(archiveId);

  // The reply arrives after the caller's string_view may have ended, so the id is copied. The
  // lambda does not capture this and so does not depend on the storage object.
  const auto store = [id = std::string(archiveId), callback](const NVSHttp::Reply& reply) {
    const std::optional<NVSError> error = StoreSnapshot(id, reply);
    callback(!error, error);
  };
  NVSHttp(host, credentials).CheckoutArchive(archiveId, sign, random, NVSHttp::Callback::Unowned(store));
}

// Does nothing when no archive is open or the open one is unnamed.
void NVSClientStorage::StartSync() const {
  if (db2Remote && !m_Archiveid.empty()) db2Remote->StartSynchronize();
}

void NVSClientStorage::StopSync() const {
  if (db2Remote) db2Remote->StopSynchronize();
}

bool NVSClientStorage::IsOpenSync() const { return db2Remote && db2Remote->IsOpenSync(); }

}  // namespace fern
