#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cloudstore/database/sqlite_helper.h"

namespace fern::services {

// Keeps a stand-in's database in write-ahead mode and folds its log back into the file from a thread and a connection
// of its own. A commit then only appends to the log; the syncing of the disk, which on a busy machine can take seconds,
// is left to that thread, so that no request waits on it, nor the requests queued behind that one.
class Checkpoints {
 public:
  // The database is the connection that the service answers with; the file is where it lies.
  Checkpoints(SQLiteHelper& database, const std::filesystem::path& file);
  // Folds back what is left.
  ~Checkpoints();

  Checkpoints(const Checkpoints&) = delete;
  Checkpoints& operator=(const Checkpoints&) = delete;

 private:
  void Run();
  void Fold();

  SQLiteHelper own;
  std::mutex lock;
  std::condition_variable woken;
  bool stopping = false;
  std::thread folder;
};

}  // namespace fern::services
