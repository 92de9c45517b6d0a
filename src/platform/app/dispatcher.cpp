/*
 * Collects work under a mutex and runs it when the main thread calls `Drain`. Plain work comes
 * first, then the delayed work whose time has passed, in the order it was posted rather than by
 * due time.
 */
#include "platform/app/dispatcher.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

struct Delayed {
  Action<> work;
  double due = 0;
};

struct Queues {
  std::mutex mutex;
  std::vector<Action<>> waiting;
  std::vector<Delayed> delayed;
};

Queues& Posted() {
  static auto* queues = new Queues;
  return *queues;
}

std::vector<Action<>> TakeDue() {
  // The lock ends with this function, before any of the work runs. Work that posts more would
  // otherwise deadlock on the mutex.
  const std::lock_guard lock(Posted().mutex);
  std::vector<Action<>> due = std::exchange(Posted().waiting, {});
  const double now = Clock::RealTimeSinceStartup();
  for (const Delayed& entry : Posted().delayed) {
    if (entry.due <= now) due.push_back(entry.work);
  }
  std::erase_if(Posted().delayed, [now](const Delayed& entry) { return entry.due <= now; });
  return due;
}

// Set during static initialisation, which runs on the thread that goes on to call `main`.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

void Dispatcher::Post(const Action<>& work) {
  const std::lock_guard lock(Posted().mutex);
  Posted().waiting.push_back(work);
}

void Dispatcher::PostDelayed(const Action<>& work, float seconds) {
  const std::lock_guard lock(Posted().mutex);
  Posted().delayed.push_back({work, Clock::RealTimeSinceStartup() + seconds});
}

bool Dispatcher::IsMainThread() { return std::this_thread::get_id() == mainThread; }

void Dispatcher::Drain() {
  for (const Action<>& work : TakeDue()) Guarded("the dispatcher", work);
}

}  // namespace fern::platform
