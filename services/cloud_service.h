#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/tree/nvs_json.h"
#include "services/checkpoints.h"
#include "services/loopback_server.h"

namespace fern::services {

// Stands in for the cloud archive service. An archive belongs to the device database that last created, pulled or
// pushed it: only that one may sync, and the others' sockets are told that they are out.
class CloudService {
 public:
  explicit CloudService(const std::filesystem::path& file);

  std::string Answer(const Request& request);
  LoopbackServer::MessageHandler Accept(const Request& handshake, std::weak_ptr<Peer> peer);

  // An archive's tables by name; null when there is no such archive. Any thread may call, as the server's do.
  NVSJsonValue TablesOf(const std::string& archiveId);

 private:
  struct Connection {
    std::string archiveId;
    std::string ownerId;
    std::weak_ptr<Peer> peer;
  };

  // An archive is one object: its tables, and under "@sys" its owner and times. Load throws Refusal when there is none.
  bool Exists(const std::string& archiveId);
  NVSJsonValue Load(const std::string& archiveId);
  // Its "@sys" alone. Throws Refusal when there is no such archive.
  NVSJsonValue SystemOf(const std::string& archiveId);
  void Store(const std::string& archiveId, const NVSJsonValue& archive);

  NVSJsonValue Info(const std::string& archiveId);
  // Each given what its body holds, read already.
  NVSJsonValue Create(const Request& request, NVSJsonValue tables);
  NVSJsonValue Pull(const Request& request);
  NVSJsonValue Push(const Request& request, NVSJsonValue tables);
  NVSJsonValue Query(const Request& request, const NVSJsonValue& question);
  void HandOver(NVSJsonValue& archive, const Request& request);
  std::string Save(const Connection& from, const std::string& message);

  // Each archive is changed by one request at a time, under the lock of its stripe, while the others go on; the
  // database and the list of connections have locks of their own, held only while they are used.
  std::mutex& LockOf(const std::string& archiveId);

  std::array<std::mutex, 64> archiveLocks;
  std::mutex databaseLock;
  SQLiteHelper database;
  Checkpoints checkpoints;
  std::mutex connectionsLock;
  std::vector<Connection> connections;
};

}  // namespace fern::services
