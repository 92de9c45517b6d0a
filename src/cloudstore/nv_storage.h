#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_set.h"
#include "base/text.h"
#include "cloudstore/nvs_callbacks.h"
#include "cloudstore/tree/nvs_batch.h"
#include "cloudstore/tree/nvs_node.h"

namespace fern {

// The player's archive: tables of nodes in an on-device database, mirrored to the cloud service. Everything here is
// called, and calls back, on the main thread. A broken precondition throws Error and changes nothing.
//
// The order of use: InitSDK, NVSMigrate::MigrateDataIfNeeded, SetupArchive, ConnectArchive, Pull or Push when another
// database owns the cloud copy, GetData, StartSync, and ExitCurrentArchive at logout.
class NVStorage {
 public:
  // `Url` is the service's http or https address and `token` the application key.
  static void InitSDK(MaybeText AppId, MaybeText Url, MaybeText token, bool isDebug, MaybeText deviceId);

  // The local archive. An empty id opens the unnamed one; the answer is false while another is open.
  static bool SetupArchive(std::string_view archiveId);
  static void ExitCurrentArchive();
  static OptionalText LocalDBId();
  // Whether a save has written the table of the open archive with content.
  static bool IsTableSaved(std::string_view tableName);
  // Copies the open archive beside it, as the last whole copy that a damaged one is mended from.
  static void KeepWholeCopy();
  static int64_t LatestUploadTime();

  // The cloud copy. Each calls back once, with a failure when the service refuses, hangs or answers nonsense.
  static void ConnectArchive(const NVSConnectCallback& callback);
  static void QueryRemoteArchive(const OrderedSet<std::string>& queryPath, const NVSQueryCallback& callback);
  static void Pull(const NVSResultCallback& callback);
  static void Push(const NVSResultCallback& callback);

  // Live sync.
  static void StartSync();
  static void StopSync();
  static bool GetSyncStatus();
  static void SubSyncErrorOccur(const Action<const NVSError&>& listener);
  static void UnsubSyncErrorOccur(const Action<const NVSError&>& listener);
  static void SubKickOut(const Action<const std::string&>& listener);
  static void UnsubKickOut(const Action<const std::string&>& listener);

  // Loads a table and registers its root. Empty when the archive has no such table or it is no Node; throws Error when
  // the table is there but cannot be read, so that nobody saves an empty one over it.
  template <class Node>
  static Ptr<Node> GetData(std::string_view tableName) {
    return Register(NVSJson2Archive<Node>(tableName, GetTableData(tableName)));
  }
  // The same in the background. For a table that cannot be read the error is thrown in place of the callback.
  template <class Node>
  static void GetDataAsync(std::string_view tableName, const Action<Ptr<Node>>& callback) {
    GetTableDataAsync(tableName, [name = std::string(tableName), callback](const OptionalText& text) {
      callback(Register(NVSJson2Archive<Node>(name, text)));
    });
  }
  // Registers a new table and marks it as changed.
  template <class Node>
  static Ptr<Node> SetTableTreeRootNode(const Ptr<Node>& root) {
    if (Register(root)) root->OnNodeUpdate();
    return root;
  }

  // Saving. The answer is false when the database refused the write; the changes then stay queued.
  static void ConfigManualTables(const std::vector<std::string>& tableNames);
  static bool SaveTables(const std::vector<std::string>& tableNames);
  static bool ForceSaveTables(const std::vector<std::string>& tableNames);
  static bool ForceSaveAllTables();
  // Each batch's text is let go as soon as its stored form is made; the names and logs stay.
  static bool SaveBatchs(std::vector<NVSBatch>& batches);
  static void SaveBatchsAsync(std::vector<NVSBatch> batches, const Action<bool>& callback);

  // Trees from the stored form of JSON, and to and from the plain form. Empty when the root is no Node.
  template <class Node>
  static Ptr<Node> NVSJson2Archive(std::string_view nodeName, MaybeText text) {
    return ReadStoredText(nodeName, text).template As<Node>();
  }
  template <class Node>
  static Ptr<Node> NVSObject2Node(std::string_view nodeName, const NVSJsonValue& value) {
    return ReadStoredValue(nodeName, value).template As<Node>();
  }
  template <class Node>
  static Ptr<Node> Json2Node(std::string_view rootName, MaybeText text) {
    return ReadPlainText(rootName, text).template As<Node>();
  }
  template <class Node>
  static Ptr<Node> JsonObjet2Node(std::string_view rootName, const NVSJsonValue& value) {
    return ReadPlainValue(rootName, value).template As<Node>();
  }
  static OptionalText Node2Json(const Ptr<NVSNode>& node);

  // Archive files, for archives that are not open.
  static void CheckoutArchive2DB(std::string_view archiveId, std::string_view sign, std::string_view random,
                                 const NVSResultCallback& callback);
  static void MergeArchiveSnapshot(std::string_view archiveId, const NVSResultCallback& callback);
  static void ClearLoaclArchive(MaybeText archiveId, const NVSResultCallback& callback);
  static void RenameArchive(std::string_view oldName, std::string_view newName);
  static bool isArchiveEmpty(MaybeText archiveId);

  // Asks for the archives that an earlier version of the storage left. The answer may come on any thread.
  static void ReadV0Archive(std::function<void(const OptionalText&)> callback);

 private:
  template <class Node>
  static Ptr<Node> Register(const Ptr<Node>& root) {
    if (root) RegisterRoot(root);
    return root;
  }
  static void RegisterRoot(const Ptr<NVSNode>& root);
  static OptionalText GetTableData(std::string_view tableName);
  static void GetTableDataAsync(std::string_view tableName, std::function<void(const OptionalText&)> callback);

  static Ptr<NVSNode> ReadStoredText(std::string_view name, MaybeText text);
  static Ptr<NVSNode> ReadStoredValue(std::string_view name, const NVSJsonValue& value);
  static Ptr<NVSNode> ReadPlainText(std::string_view name, MaybeText text);
  static Ptr<NVSNode> ReadPlainValue(std::string_view name, const NVSJsonValue& value);
};

}  // namespace fern
