#pragma once

#include <vector>

#include "assets/startup/base_task.h"

namespace fern {

// Loads the trees of the templates, for asynchronous objects.
class PrefabTreeTask : public Object, public ITask {
 public:
  Routine Execude() override;
};

// What can be loaded ahead of its use, one task after another. Start-up does without it.
class PreloadGroup : public Object, public ITask {
 public:
  Routine Execude() override;

 private:
  std::vector<Ptr<ITask>> taskQueue = {Make<PrefabTreeTask>()};
};

}  // namespace fern
