/*
 * Combines tasks into one with a shared progress value. One group steps a child to its end before
 * the next starts and sums their progress; the other steps its children side by side once per
 * frame and counts the finished ones.
 */
#include "assets/startup/task_groups.h"

#include <algorithm>
#include <utility>

#include "assets/runtime/asset_logger.h"

namespace fern {

namespace {

constexpr float kProgressPerTask = 10;

}  // namespace

SquenceTaskGroup::SquenceTaskGroup(bool stopAtError, std::vector<Ptr<BaseTask>> children)
    : BaseTask(0), stopWhenError(stopAtError), tasks(std::move(children)) {
  for (const Ptr<BaseTask>& task : tasks) totalProgress += task->totalProgress;
}

Routine SquenceTaskGroup::OnExecude() {
  progress = 0;
  float finished = 0;
  for (const Ptr<BaseTask>& task : tasks) {
    for (Routine running = task->Execude(); running.Step();) {
      progress = finished + task->progress;
      co_await NextFrame();
    }
    if (task->isError) {
      AssetLogger::LogErrorFormat("Error When Excude Task {0}, log : {1}", task->TypeName(), task->error);
      if (stopWhenError) co_return;
    }
    // With children of 100 and 10, the second one halfway, the group stands at 100 + 5 of 110.
    finished += task->totalProgress;
  }
  progress = totalProgress;
}

// The base is initialised before `tasks`, so `children` still has its size here.
ParallelTaskGroup::ParallelTaskGroup(std::vector<Ptr<BaseTask>> children)
    : BaseTask(kProgressPerTask * children.size()), tasks(std::move(children)) {}

Routine ParallelTaskGroup::OnExecude() {
  std::vector<Routine> running;
  for (const Ptr<BaseTask>& task : tasks) running.push_back(task->Execude());
  size_t done = 0;
  do {
    // Finished routines stay in the list and are stepped again until the slowest task is done.
    for (Routine& routine : running) routine.Step();
    done = std::ranges::count_if(tasks, [](const Ptr<BaseTask>& task) { return task->isDone; });
    // Three of four done gives 30 of 40.
    progress = kProgressPerTask * done;
    co_await NextFrame();
  } while (done < tasks.size());

  isError = false;
  for (const Ptr<BaseTask>& task : tasks) {
    isError |= task->isError;
    error += task->error + "\n";
  }
  progress = totalProgress;
}

}  // namespace fern
