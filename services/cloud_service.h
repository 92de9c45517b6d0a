#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/tree/nvs_json.h"
#include "services/checkpoints.h"
#include "services/loopback_server.h"

namespace fern::services {

// Stands in for the cloud archive service. An archive belongs to the device database that last created, pulled or
// pushed it: only that one may sync, and the others' sockets are told that they are out.
//
// A request is read, checked and worked out on the server's threads, beside the others; what it changes is written by
// a thread of the service's own, which commits the changes that wait together, and the request is answered once its
// change is kept. Until then the change stands in for the stored archive, so that the next request on it reads it. A
// large archive is written on its own, after the ordinary changes that wait with it.
class CloudService {
 public:
  explicit CloudService(const std::filesystem::path& file);
  // Writes what waits, and refuses every change from then on.
  ~CloudService();
  CloudService(const CloudService&) = delete;
  CloudService& operator=(const CloudService&) = delete;

  // Hands the outcome to the function given, from this thread or the service's own. A request that comes with a
  // megabyte or more is worked out on one of two threads of the service's own for such requests.
  void Answer(const Request& request, Respond respond);
  // The same, waiting for it, for a caller that has no connection.
  std::string Answer(const Request& request);
  LoopbackServer::MessageHandler Accept(const Request& handshake, std::weak_ptr<Peer> peer);

  // An archive's tables by name; null when there is no such archive. Any thread may call, as the server's do.
  NVSJsonValue TablesOf(const std::string& archiveId);
  // Writes what waits, answers it, and ends the service's thread. Call it while the server still runs; the destructor
  // calls it too.
  void Stop();

 private:
  struct Connection {
    std::string archiveId;
    std::string ownerId;
    std::weak_ptr<Peer> peer;
  };
  // A stored archive as text, and its "@sys" alone.
  struct Stored {
    std::shared_ptr<const std::string> archive;
    std::shared_ptr<const std::string> system;
  };
  // A change of one archive, from when it is worked out until it is kept or has failed.
  struct Change {
    std::string archiveId;
    Stored stored;
    std::string ownerId;                                        // whose it now is: the others' live lines are told
    std::vector<std::function<void(std::exception_ptr)>> kept;  // null when it was kept
    bool done = false;
    std::exception_ptr failure;
  };
  // One request's hold on an archive, which no other request changes meanwhile.
  class Hold;

  // An archive is one object: its tables, and under "@sys" its owner and times. Load throws Refusal when there is none.
  // A read that finds a change still to be kept names it, and waits for it before it answers.
  bool Exists(const std::string& archiveId, std::shared_ptr<Change>& waitFor);
  NVSJsonValue Load(const std::string& archiveId, std::shared_ptr<Change>& waitFor);
  // Its "@sys" alone. Throws Refusal when there is no such archive.
  NVSJsonValue SystemOf(const std::string& archiveId, std::shared_ptr<Change>& waitFor);
  // Hands the change to the service's thread and calls the function once it is kept, or with what failed.
  void Store(const std::string& archiveId, const NVSJsonValue& archive, std::function<void(std::exception_ptr)> then);
  // Calls the function once the change is kept (at once when there is none).
  void AfterKept(const std::shared_ptr<Change>& change, std::function<void(std::exception_ptr)> then);

  NVSJsonValue Info(const std::string& archiveId, std::shared_ptr<Change>& waitFor);
  // Each given what its body holds, read already, and what it answers once its change is kept.
  void Create(const Request& request, NVSJsonValue tables, Respond respond);
  void Pull(const Request& request, Respond respond);
  void Push(const Request& request, NVSJsonValue tables, Respond respond);
  NVSJsonValue Query(const Request& request, const NVSJsonValue& question, std::shared_ptr<Change>& waitFor);
  // Makes the archive the requesting device's.
  static void Own(NVSJsonValue& archive, const Request& request);
  void Save(const Connection& from, const std::string& message);
  void TellTheOthers(const std::string& archiveId, const std::string& ownerId);

  // A connection for reading, on which a thread reads only what has been kept; the service's own is for writing.
  std::unique_ptr<SQLiteHelper> Reader();
  void GiveBack(std::unique_ptr<SQLiteHelper> reader);
  std::optional<Stored> Read(const std::string& archiveId, bool systemOnly);

  void AnswerHere(const Request& request, Respond respond);
  // Works out large requests, in the order in which they came, until the service stops.
  void RunLarge();

  void Run();
  // What is written next, taken from what waits. Called with the changes' lock held.
  std::vector<std::shared_ptr<Change>> NextTogether();
  void Write(std::vector<std::shared_ptr<Change>>& changes);

  std::filesystem::path file;
  SQLiteHelper database;
  Checkpoints checkpoints;

  std::mutex readersLock;
  std::vector<std::unique_ptr<SQLiteHelper>> readers;

  // Each archive is changed by one request at a time, while the others go on.
  std::mutex holdsLock;
  std::map<std::string, std::pair<std::mutex, int>> holds;  // a lock, and how many want it

  std::mutex changesLock;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Change>> toWrite;
  std::map<std::string, std::shared_ptr<Change>> unkept;  // the latest change of each archive, until it is kept
  bool stopping = false;
  std::thread writer;

  // The memory that a large request goes through then lies in the allocator's pools of these threads alone, so that
  // handing it back to the system, which holds each pool while it works on it, holds up no ordinary request.
  std::mutex largeLock;
  std::condition_variable largeCame;
  std::deque<std::function<void()>> large;
  bool largeStopping = false;
  std::vector<std::thread> largeWorkers;

  std::mutex connectionsLock;
  std::vector<Connection> connections;
};

}  // namespace fern::services
