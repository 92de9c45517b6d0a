#include "services/checkpoints.h"

#include <chrono>
#include <exception>

namespace fern::services {
namespace {

// Often enough that the log stays a few megabytes long under a heavy load of large saves.
constexpr std::chrono::milliseconds kEvery(250);
// How long a connection waits for another one's brief lock on the log before it gives up.
constexpr char kPatience[] = "PRAGMA busy_timeout = 10000";

}  // namespace

Checkpoints::Checkpoints(SQLiteHelper& database, const std::filesystem::path& file) : service(database), own(file) {
  // A write is kept once it is in the log, which outlives the process however it ends. The service's connection never
  // syncs: with the log written afresh after a fold, it would sync its header, and every change queued behind that
  // commit would wait for the disk. The folding syncs the log before it copies from it, and the file after.
  database.ExecuteQuery("PRAGMA journal_mode = WAL");
  database.ExecuteQuery("PRAGMA synchronous = OFF");
  database.ExecuteQuery("PRAGMA wal_autocheckpoint = 0");
  database.ExecuteQuery(kPatience);
  own.ExecuteQuery("PRAGMA synchronous = FULL");
  own.ExecuteQuery(kPatience);
  folder = std::thread([this] { Run(); });
}

Checkpoints::~Checkpoints() {
  {
    const std::lock_guard guard(lock);
    stopping = true;
  }
  woken.notify_all();
  folder.join();
  Fold();
  // The last connection to close folds back what is left and removes the log, and must sync the file first.
  try {
    service.ExecuteQuery("PRAGMA synchronous = NORMAL");
  } catch (const std::exception&) {
    // It closes as it is; the fold above has left it little or nothing to copy.
  }
}

void Checkpoints::Run() {
  std::unique_lock guard(lock);
  while (!woken.wait_for(guard, kEvery, [this] { return stopping; })) {
    guard.unlock();
    Fold();
    guard.lock();
  }
}

// Copies what it can of the log into the file without waiting for the service's connection, which goes on reading and
// writing meanwhile; what it could not copy is copied the next time.
void Checkpoints::Fold() {
  try {
    own.ExecuteQuery("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const std::exception&) {
    // The log is still whole, and still read from; the next try copies it.
  }
}

}  // namespace fern::services
