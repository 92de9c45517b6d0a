#include "cloudstore/tasks/task_queue.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"
#include "cloudstore/tasks/thread_pool.h"
#include "platform/app/background_work.h"
#include "platform/app/dispatcher.h"

namespace fern {
namespace {

using Job = std::packaged_task<void()>;

constexpr float kShortestDelay = 0.00001f;

thread_local bool _currentThreadIsProcessingItems = false;

}  // namespace

class TaskQueue::LimitedConcurrencyLevelTaskScheduler
    : public std::enable_shared_from_this<LimitedConcurrencyLevelTaskScheduler> {
 public:
  explicit LimitedConcurrencyLevelTaskScheduler(int width) : _maxDegreeOfParallelism(width) {
    if (width < 1) throw ArgumentError("maxDegreeOfParallelism");
  }

  void QueueTask(Job job) {
    const std::lock_guard guard(lock);
    _tasks.push_back(std::move(job));
    if (_delegatesQueuedOrRunning == _maxDegreeOfParallelism) return;
    ++_delegatesQueuedOrRunning;
    ThreadPool::Shared().Run([self = shared_from_this(), busy = platform::BackgroundWork()] { self->Drain(); });
  }

 private:
  void Drain() {
    _currentThreadIsProcessingItems = true;
    while (true) {
      Job job = TakeOrRetire();
      if (!job.valid()) break;
      job();
    }
    _currentThreadIsProcessingItems = false;
  }

  Job TakeOrRetire() {
    const std::lock_guard guard(lock);
    if (_tasks.empty()) {
      --_delegatesQueuedOrRunning;
      return {};
    }
    Job job = std::move(_tasks.front());
    _tasks.pop_front();
    return job;
  }

  std::mutex lock;
  std::deque<Job> _tasks;
  const int _maxDegreeOfParallelism;
  int _delegatesQueuedOrRunning = 0;
};

TaskQueue::TaskQueue(int width)
    : _scheduler(std::make_shared<LimitedConcurrencyLevelTaskScheduler>(width < 0 ? 1 : width)) {}

TaskQueue TaskQueue::CreateGlobalQueue(std::string_view tag, int width) {
  if (tag.empty()) throw ArgumentError("tag");
  static std::mutex _lock;
  static std::map<std::string, TaskQueue, std::less<>> _globalQueues;

  const std::lock_guard guard(_lock);
  const auto found = _globalQueues.find(tag);
  return found != _globalQueues.end() ? found->second : _globalQueues.emplace(tag, TaskQueue(width)).first->second;
}

TaskQueue::Task TaskQueue::RunAsync(Work action) const {
  Job job(std::move(action));
  Task task = job.get_future();
  _scheduler->QueueTask(std::move(job));
  return task;
}

TaskQueue::Task TaskQueue::RunAsync(Work action, float delaySeconds) const {
  const auto job = std::make_shared<Job>(std::move(action));
  Task task = job->get_future();
  ThreadPool::Shared().Run([scheduler = _scheduler, job] { scheduler->QueueTask(std::move(*job)); },
                           std::chrono::milliseconds(ToLong(std::max(delaySeconds, 0.0f) * 1000)));
  return task;
}

TaskQueue::Task TaskQueue::RunSync(Work action) const {
  Job job(std::move(action));
  Task task = job.get_future();
  if (_currentThreadIsProcessingItems) {
    job();
  } else {
    _scheduler->QueueTask(std::move(job));
  }
  task.wait();
  return task;
}

void TaskQueue::RunSyncOnMainThread(Work action) {
  if (platform::Dispatcher::IsMainThread()) return action();
  const auto job = std::make_shared<Job>(std::move(action));
  const Task task = job->get_future();
  RunAsyncOnMainThread([job, task] {
    (*job)();
    task.get();
  });
  task.wait();
}

void TaskQueue::RunAsyncOnMainThread(Work action, float delaySeconds) {
  const Action<> work = Action<>::Unowned(std::move(action));
  if (delaySeconds > kShortestDelay) {
    platform::Dispatcher::PostDelayed(work, delaySeconds);
  } else {
    platform::Dispatcher::Post(work);
  }
}

}  // namespace fern
