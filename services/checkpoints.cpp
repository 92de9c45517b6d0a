#include "services/checkpoints.h"

#include <chrono>
#include <exception>

namespace fern::services {
namespace {

// Each fold syncs the log and then the file, and on a busy disk a sync holds up the writes of everyone on it for a
// while, the services' own commits among them, though these never sync. So a log is folded once it has had a megabyte
// written to it, which under a heavy load of large saves keeps it a few megabytes long, and otherwise at most every two
// seconds, which are then what a machine that loses its power may lose.
constexpr std::chrono::milliseconds kLook(250);
constexpr std::chrono::seconds kAtMostEvery(2);
constexpr size_t kLongLog = 1 << 20;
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

void Checkpoints::Wrote(size_t bytes) {
  const std::lock_guard guard(lock);
  written += bytes;
}

void Checkpoints::Run() {
  std::unique_lock guard(lock);
  auto folded = std::chrono::steady_clock::now();
  while (!woken.wait_for(guard, kLook, [this] { return stopping; })) {
    if (written < kLongLog && std::chrono::steady_clock::now() - folded < kAtMostEvery) continue;
    // What is written from here on is left for the next fold.
    written = 0;
    folded = std::chrono::steady_clock::now();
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
