/*
 * Uploads local changes in cycles: read a batch, send it, confirm it in the database, then wait
 * 5000 milliseconds. StartSynchronize starts the first cycle through the porter's Alive callback,
 * and CompleteCycle ends each one. The started and cycleRunning flags keep cycles from overlapping
 * or from going on after a stop.
 */
#include "cloudstore/sync/nvs_db2_remote.h"

#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/database/upload_batch.h"

namespace fern {
namespace {

constexpr float kCycleIntervalMillis = 5000;

}  // namespace

NVSDB2Remote::NVSDB2Remote(const NVSCredentials& credentials, const std::string& archiveId, const std::string& url,
                           const Ptr<NVStorageDB>& database)
    : m_StorageDb(database),
      db2RemotePoter(credentials, archiveId, url, database->LocalDBId()),
      timer(kCycleIntervalMillis, {this, &NVSDB2Remote::SyncDB2Remote}) {
  db2RemotePoter.OnKickOut.Add({this, &NVSDB2Remote::OnKickOut});
}

void NVSDB2Remote::StartSynchronize() {
  started = true;
  timer.Stop();
  db2RemotePoter.Alive({this, &NVSDB2Remote::SyncDB2Remote});
}

void NVSDB2Remote::StopSynchronize() {
  started = false;
  timer.Stop();
  db2RemotePoter.Stop();
}

bool NVSDB2Remote::IsOpenSync() const { return db2RemotePoter.isAlive() && timer.IsRunning(); }

void NVSDB2Remote::Exit() {
  Expire();
  StopSynchronize();
}

void NVSDB2Remote::SyncDB2Remote() {
  // The order matters: a stopped sync returns before cycleRunning is set, and exchange both claims
  // the cycle and shows whether one was already running.
  if (!started || std::exchange(cycleRunning, true)) return;
  timer.Stop();
  m_StorageDb->ReadBatchAsync({this, &NVSDB2Remote::OnBatchRead});
}

void NVSDB2Remote::OnBatchRead(const std::optional<UploadBatch>& batch) {
  if (!batch) return CompleteCycle(NVSError{0, "can not read the changes to upload"});
  // A stop during the read, or an empty batch, ends the cycle without an error.
  if (!started || batch->count == 0) return CompleteCycle(std::nullopt);

  const auto finish = [this, count = batch->count](const NVSPorterSyncResult& result) {
    // Confirms exactly the number of changes that were sent; after a failure nothing is confirmed.
    if (result.isSuccess()) m_StorageDb->PostBatchSuccess(count, result.timestamp);
    CompleteCycle(result.error);
  };
  db2RemotePoter.SyncBatches(*batch, {this, finish});
}

void NVSDB2Remote::CompleteCycle(const std::optional<NVSError>& error) {
  // Cleared before the error is reported, so a listener may start the sync again at once. After an
  // error the timer is not set.
  cycleRunning = false;
  if (error) return onSyncError(*error);
  if (started) timer.ResetDelayAndRun();
}

void NVSDB2Remote::OnKickOut(const std::string& reason) {
  StopSynchronize();
  onKickOut(reason);
}

}  // namespace fern
