#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string_view>

namespace fern {

// Runs actions on worker threads, at most so many at once; at a width of one, strictly in order. This is a handle:
// copies name the same queue, and what is queued still runs after the last of them has gone. Any thread may call.
class TaskQueue {
 public:
  using Work = std::function<void()>;
  // Ready once the action has ended; `get` throws what the action threw, which otherwise reaches nobody.
  using Task = std::shared_future<void>;

  static constexpr int DefaultConcurrentCount = 32;

  static TaskQueue CreateSerialQueue() { return TaskQueue(1); }
  static TaskQueue CreateConcurrentQueue() { return TaskQueue(DefaultConcurrentCount); }

  // One queue a tag, as wide as it was first asked for. An empty tag or a width of 0 throws ArgumentError.
  static TaskQueue CreateGlobalQueue(std::string_view tag, int width);
  static TaskQueue CreateGlobalSerialQueue(std::string_view tag) { return CreateGlobalQueue(tag, 1); }
  static TaskQueue CreateGlobalConcurrentQueue(std::string_view tag) {
    return CreateGlobalQueue(tag, DefaultConcurrentCount);
  }
  static TaskQueue DefaultSerailQueue() { return CreateGlobalSerialQueue("Default_Serial_Queue"); }
  static TaskQueue DefaultConcurrentQueue() { return CreateGlobalConcurrentQueue("Default_Concurrent_Queue"); }

  Task RunAsync(Work action) const;
  Task RunAsync(Work action, float delaySeconds) const;
  // Waits for the action's turn and end. On any queue's worker it runs at once, so that a task never waits for itself.
  Task RunSync(Work action) const;

  static void RunSyncOnMainThread(Work action);
  static void RunAsyncOnMainThread(Work action, float delaySeconds = 0);

  bool operator==(const TaskQueue&) const = default;

 private:
  class LimitedConcurrencyLevelTaskScheduler;

  explicit TaskQueue(int width);

  std::shared_ptr<LimitedConcurrencyLevelTaskScheduler> _scheduler;
};

}  // namespace fern
