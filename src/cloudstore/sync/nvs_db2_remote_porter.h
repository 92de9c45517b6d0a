#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "cloudstore/nvs_error.h"
#include "cloudstore/sync/nvs_net_work_header.h"

namespace fern {

struct UploadBatch;

// What became of one upload.
struct NVSPorterSyncResult {
  bool isSuccess() const { return !error; }

  int64_t timestamp = 0;  // the service's time of the update
  std::optional<NVSError> error;
};

// Speaks the live-sync protocol for one archive: sends batches, matches their acknowledgements, passes on a kick-out.
class NVSDB2RemotePorter : public Object {
 public:
  using Completion = Action<const NVSPorterSyncResult&>;

  // Seconds of real time after which a service that says nothing is given up.
  static constexpr float kReplyTimeout = 30;

  NVSDB2RemotePorter(NVSCredentials caller, std::string archive, std::string address, std::string databaseId);

  // Connects and listens; calls back once the attempt is over.
  void Alive(const Action<>& done);
  void Stop();
  bool isAlive() const;

  // Completes exactly once.
  void SyncBatches(const UploadBatch& batch, const Completion& completion);

  Event<void(const std::string&)> OnKickOut;

 private:
  void OnMessage(const std::string& bytes);
  void OnClose();
  Routine GiveUpLater(std::string rid);
  void Complete(const std::string& rid, const NVSPorterSyncResult& result);

  NVSCredentials credentials;
  std::string archiveId;
  std::string url;
  std::string dbId;
  OrderedMap<std::string, Completion> callbackTable;  // by request id
  bool listening = false;
};

}  // namespace fern
