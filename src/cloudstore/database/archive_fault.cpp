/*
 * Keeps two records behind one mutex: the fault that writes currently fail with, and the last mend
 * of a damaged file. Each change of the first is queued while the lock is still held, which keeps
 * the queue in the order of the changes.
 */
#include "cloudstore/database/archive_fault.h"

#include <mutex>
#include <utility>

#include "cloudstore/tasks/task_queue.h"

namespace fern {
namespace {

std::mutex lock;
std::optional<ArchiveFault> failing;
std::optional<ArchiveMend> mended;

// Only the main thread hears, in the order of the changes.
void Tell(std::optional<ArchiveFault> now) {
  TaskQueue::RunAsyncOnMainThread([now] { ArchiveWrites::OnChange()(now); });
}

}  // namespace

ArchiveFault FaultOf(const std::exception& failure) {
  const auto* archive = dynamic_cast<const ArchiveError*>(&failure);
  return archive ? archive->fault : ArchiveFault::Other;
}

void ArchiveWrites::Worked() {
  const std::lock_guard guard(lock);
  if (!failing) return;
  failing.reset();
  Tell(std::nullopt);
}

bool ArchiveWrites::Failed(ArchiveFault fault) {
  const std::lock_guard guard(lock);
  const bool first = !failing;
  // A move from DiskFull to Unwritable passes this line and is told, yet returns false because
  // writes were failing already.
  if (failing == fault) return false;
  failing = fault;
  Tell(fault);
  return first;
}

std::optional<ArchiveFault> ArchiveWrites::Failing() {
  const std::lock_guard guard(lock);
  return failing;
}

Event<void(std::optional<ArchiveFault>)>& ArchiveWrites::OnChange() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static auto* event = new Event<void(std::optional<ArchiveFault>)>;
  return *event;
}

std::optional<ArchiveMend> ArchiveMend::Take() {
  const std::lock_guard guard(lock);
  return std::exchange(mended, std::nullopt);
}

void ArchiveMend::Note(ArchiveMend mend) {
  const std::lock_guard guard(lock);
  mended = std::move(mend);
}

}  // namespace fern
