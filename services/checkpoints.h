#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cloudstore/database/sqlite_helper.h"

namespace fern::services {

// Keeps a stand-in's database in write-ahead mode and folds its log back into the file from a thread and a connection
// of its own. A commit then only appends to the log; the syncing of the disk, which on a busy machine can take seconds,
// is left to that thread, so that no request waits on it, nor the requests queued behind that one. That holds for the
// commit that starts the log afresh once all of it has been folded back too: it does not sync the log's new header,
// since the folding syncs the whole log before it copies any of it into the file. A commit is kept once it is in the
// log, whatever becomes of the process; a machine that loses its power may lose the last ones, never the file. The log
// is folded once a megabyte has been written to it, and otherwise every two seconds, since each fold's syncs hold up
// the other writes to the disk for a while.
class Checkpoints {
 public:
  // The database is the connection that the service answers with; the file is where it lies.
  Checkpoints(SQLiteHelper& database, const std::filesystem::path& file);
  // Folds back what is left, and leaves the service's connection, which is then idle, to sync what it does as it
  // closes.
  ~Checkpoints();

  Checkpoints(const Checkpoints&) = delete;
  Checkpoints& operator=(const Checkpoints&) = delete;

  // What a commit of the service's wrote, roughly, so that a log that grows fast is folded soon. Any thread may call
  // it.
  void Wrote(size_t bytes);

 private:
  void Run();
  void Fold();

  SQLiteHelper& service;
  SQLiteHelper own;
  std::mutex lock;
  std::condition_variable woken;
  bool stopping = false;
  size_t written = 0;  // since the last fold began
  std::thread folder;
};

}  // namespace fern::services
