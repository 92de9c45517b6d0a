#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace fern {

// The threads that task queues borrow. It grows whenever all are busy, so no job waits for another.
class ThreadPool {
 public:
  static ThreadPool& Shared();
  // Finishes the jobs that are due and drops those that are not.
  ~ThreadPool();

  void Run(std::function<void()> job, std::chrono::milliseconds delay = {});

 private:
  using Clock = std::chrono::steady_clock;

  void Work();

  std::mutex lock;
  std::condition_variable changed;
  std::multimap<Clock::time_point, std::function<void()>> jobs;  // by when they are due
  std::vector<std::thread> threads;
  size_t busy = 0;
  bool closing = false;
};

}  // namespace fern
