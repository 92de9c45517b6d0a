#include "cloudstore/tasks/thread_pool.h"

#include <openssl/crypto.h>

#include <utility>

namespace fern {

ThreadPool& ThreadPool::Shared() {
  // The workers use OpenSSL. Started first, it shuts down only after they have ended and handed their state back.
  [[maybe_unused]] static const int cryptoStarted = OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  static ThreadPool pool;
  return pool;
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard guard(lock);
    closing = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ThreadPool::Run(std::function<void()> job, std::chrono::milliseconds delay) {
  const std::lock_guard guard(lock);
  jobs.emplace(Clock::now() + delay, std::move(job));
  if (!closing && threads.size() < busy + jobs.size()) threads.emplace_back(&ThreadPool::Work, this);
  changed.notify_all();
}

void ThreadPool::Work() {
  std::unique_lock guard(lock);
  while (true) {
    const Clock::time_point due = jobs.empty() ? Clock::time_point::max() : jobs.begin()->first;
    if (due > Clock::now()) {
      if (closing) return;
      changed.wait_until(guard, due);
      continue;
    }
    std::function<void()> job = std::move(jobs.extract(jobs.begin()).mapped());
    ++busy;
    guard.unlock();
    std::exchange(job, nullptr)();
    guard.lock();
    --busy;
  }
}

}  // namespace fern
