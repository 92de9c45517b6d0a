#pragma once

#include "assets/startup/base_task.h"

namespace fern {

// Runs the whole start-up tree and publishes its progress as GameInitAsset::loadingProgress.
class TaskOperation {
 public:
  static Routine Start();
};

// The root of the start-up tree. Start-up goes on whatever becomes of the update.
class HotfixTaskGroup : public BaseTask {
 protected:
  Routine OnExecude() override;
};

// Settles where assets come from, updates the data files, and decides whether the updated ones may be used.
class CheckHotfixTask : public BaseTask {
 public:
  CheckHotfixTask() : BaseTask(100) {}

 protected:
  Routine OnExecude() override;

 private:
  static Routine InitAssets();
  Routine UpdateDataFiles();
  static Routine DownloadResourcesVersion();
};

}  // namespace fern
