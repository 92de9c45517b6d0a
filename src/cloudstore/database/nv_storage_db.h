#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "base/object.h"
#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/tasks/task_queue.h"
#include "cloudstore/tree/nvs_batch.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {

struct LegacyArchive;
struct UploadBatch;

// The on-device database of one archive: a row of JSON for each table, some bookkeeping, and the log of changed paths
// that the cloud has not yet taken. Every operation is one transaction on the database's own serial queue. A write that
// was rolled back answers false, and a read that failed throws Error, so that neither passes for an empty archive.
class NVStorageDB : public Object {
 public:
  // Without `initDB` the file is only looked at. Throws Error when it cannot be opened.
  NVStorageDB(const std::filesystem::path& file, bool initDB);
  ~NVStorageDB() override { CloseConnect(); }
  static Ptr<NVStorageDB> Create(std::string_view archiveId, bool initDB);
  // Waits for what is queued. Everything fails afterwards.
  void CloseConnect();

  // Tables. The asynchronous forms answer on the main thread.
  bool Save(const std::vector<NVSBatch>& batches);
  // The same, letting go of each table's text as soon as its stored form is made, before SQLite copies it.
  bool SaveLettingGo(std::vector<NVSBatch>& batches) { return Save(batches, &batches); }
  // The tables of each waited-for write, once it is on disk: one call a transaction.
  static Event<void(const std::vector<std::string>&)>& OnSaved();
  void SaveAsync(std::vector<NVSBatch> batches, const Action<bool>& callback);
  OptionalText GetTableByName(std::string_view tableName);
  // A failure is thrown on the main thread in place of the callback.
  void GetTableByNameAsync(std::string_view tableName, std::function<void(const OptionalText&)> callback);
  // An object from each table's name to its content.
  NVSJsonValue GetAllTables();
  bool IsTableEmpty();
  // Whether a save has written the table with content.
  bool IsSaved(std::string_view tableName) { return Written(tableName); }

  // Live sync. The batch is absent when it could not be read.
  void ReadBatchAsync(const Action<const std::optional<UploadBatch>&>& callback);
  void PostBatchSuccess(int64_t count, int64_t timestamp);

  // The cloud copy as a whole.
  const std::string& LocalDBId() const { return m_DBID; }
  // Copies the file beside it between two transactions, off the main thread: the copy that a damaged file is mended
  // from. Called once the archive has loaded, so that the copy is one that loads.
  void KeepWholeCopy();
  int64_t GetUpdateRemoteArchiveTime();
  // Takes the "public", "private" and "protected" lists of table names; only public tables log their changes.
  bool SetSchema(const NVSJsonValue& schema);
  bool InitRemoteArchive(int64_t createTime, int64_t lastTime);
  bool PushSuccess(int64_t timestamp);
  bool PullSuccess(const NVSJsonValue& tables, int64_t createTime, int64_t lastTime);
  // Like a pull, and takes over the identity of the copy's owner.
  bool InsertArchive2DBFromArchiveJson(NVSJsonValue archive);

  // Upkeep.
  bool MigrateInto(const LegacyArchive& archive);
  bool Compress();
  bool Encrypt() { return SetCryptographic(true); }
  bool Decrypt() { return SetCryptographic(false); }

 private:
  // Runs the work as one transaction and waits for it; throws Error when it was rolled back.
  void Transact(const TaskQueue::Work& work);
  bool TryTransact(const TaskQueue::Work& work);
  // Where `own` is given, it is `batches`, and each table's text is let go as soon as its stored form is made.
  bool Save(const std::vector<NVSBatch>& batches, std::vector<NVSBatch>* own);
  bool SetCryptographic(bool cryptographic);

  // The rest runs inside a transaction.
  void InitSqliteTables();
  OptionalText GetValueForKey(std::string_view key);
  void SetValueForKey(std::string_view key, std::string_view value);
  void SetRemoteTimes(int64_t createTime, int64_t lastTime);
  std::string Stored(std::string_view text) const;
  std::string ReadField(const SQLiteHelper::Row& row, std::string_view column) const;

  OptionalText GetTable(std::string_view tableName);
  // Whether a save wrote the table: its row is then never taken for one that was never saved.
  bool Written(std::string_view tableName);
  void KeepWritten(const std::set<std::string, std::less<>>& tables, bool replace,
                   const std::set<std::string, std::less<>>& emptied = {});
  void TakeReplacedWritten();
  // Lets go of `text`, where it is given, once the stored form of the json that it holds is made.
  void SaveTable(std::string_view tableName, std::string_view json, std::shared_ptr<const std::string>* text = nullptr);
  void ReplaceTables(const NVSJsonValue& tables);
  bool IsPulicTable(std::string_view tableName) const;
  void SaveModifyPath(std::string_view path);
  std::vector<std::string> MergedPaths(const std::vector<SQLiteHelper::Row>& rows) const;
  UploadBatch ReadBatch();

  TaskQueue sqliteTaskQueue = TaskQueue::CreateSerialQueue();
  std::filesystem::path path;
  SQLiteHelper sqlite;
  bool m_IsCryptographic = false;
  std::string m_DBID;
  std::vector<std::string> m_publicTables;
  // The tables that saves have written with content, kept in the map beside them. Read on the database's queue, grown
  // once a save's transaction has been committed.
  std::mutex writtenLock;
  std::set<std::string, std::less<>> m_written;
  std::set<std::string, std::less<>> replacedWritten;  // made by a transaction, taken once it is committed
};

}  // namespace fern
