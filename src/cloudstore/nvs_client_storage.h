#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "base/ordered_set.h"
#include "cloudstore/nvs_callbacks.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/tree/nvs_batch.h"

namespace fern {

class NVSDB2Remote;
class NVStorageDB;
class RemoteArchive;

// What stands behind NVStorage: the open archive's database and live sync, and the way to the cloud service.
class NVSClientStorage : public Object {
 public:
  // "ws" or "wss", the service's host and port, and "/document". Throws ArgumentError unless it is http or https.
  static std::string WebsocketUrlOf(std::string_view serviceUrl);

  void Init(std::string_view serviceUrl, NVSCredentials caller);

  // The local archive.
  bool SetupArchive(std::string_view archiveId);
  void ExitCurrentArchive();
  OptionalText LocalDBId() const;
  int64_t LatestUploadTime() const;
  OptionalText GetTableData(std::string_view tableName) const;
  bool IsTableSaved(std::string_view tableName) const;
  void KeepWholeCopy() const;
  void GetTableDataAsync(std::string_view tableName, std::function<void(const OptionalText&)> callback) const;
  bool SaveBatchs(std::vector<NVSBatch>& batches) const;
  void SaveBatchsAsync(std::vector<NVSBatch> batches, const Action<bool>& callback) const;

  // The cloud copy.
  void ConnectArchive(const NVSConnectCallback& callback) const;
  void QueryRemoteArchive(const OrderedSet<std::string>& queryPath, const NVSQueryCallback& callback) const;
  void Pull(const NVSResultCallback& callback) const;
  void Push(const NVSResultCallback& callback) const;
  void CheckoutArchive2DB(std::string_view archiveId, std::string_view sign, std::string_view random,
                          const NVSResultCallback& callback) const;

  // Live sync.
  void StartSync() const;
  void StopSync() const;
  bool IsOpenSync() const;

  Event<void(const std::string&)> OnKickOut;
  Event<void(const NVSError&)> OnSyncErrorOccur;

 private:
  // Throws Error, naming the operation, when there is no archive id.
  Ptr<RemoteArchive> Remote(std::string_view operation) const;
  void RequireInit(const char* message) const;
  void ServerKickOutClient(const std::string& reason) const { OnKickOut(reason); }
  void ServerSyncErrorOccur(const NVSError& error) const { OnSyncErrorOccur(error); }

  bool m_Isinit = false;
  NVSCredentials credentials;
  std::string host;
  std::string m_WebsocketUrl;
  std::string m_Archiveid;  // kept after the archive was left

  // Both are empty while no archive is set up.
  Ptr<NVStorageDB> storageDb;
  Ptr<NVSDB2Remote> db2Remote;
};

}  // namespace fern
