#pragma once

#include <optional>
#include <string>

#include "base/object.h"
#include "cloudstore/sync/nvs_db2_remote_porter.h"
#include "cloudstore/tree/nvs_delay_action.h"

namespace fern {

class NVStorageDB;

// Drives live sync for the open archive: one upload cycle at once, and another five seconds of real time after each
// that succeeded. A failed cycle halts it until it is started again; the changes wait in the database meanwhile.
class NVSDB2Remote : public Object {
 public:
  NVSDB2Remote(const NVSCredentials& credentials, const std::string& archiveId, const std::string& url,
               const Ptr<NVStorageDB>& database);

  void StartSynchronize();
  void StopSynchronize();
  // The connection is up and the next cycle is counting down.
  bool IsOpenSync() const;
  // Stops for good. Nothing more is reported.
  void Exit();

  Action<const NVSError&> onSyncError;
  // Sync has stopped when this is called.
  Action<const std::string&> onKickOut;

 private:
  void SyncDB2Remote();
  void OnBatchRead(const std::optional<UploadBatch>& batch);
  void CompleteCycle(const std::optional<NVSError>& error);
  void OnKickOut(const std::string& reason);

  Ref<NVStorageDB> m_StorageDb;
  NVSDB2RemotePorter db2RemotePoter;
  NVSDelayAction timer;
  bool started = false;
  // Two cycles at once would each delete the rows that both read, and with them rows that neither did.
  bool cycleRunning = false;
};

}  // namespace fern
