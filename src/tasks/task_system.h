#pragma once

#include "base/object.h"

namespace fern {

class SceneManager;

// Turns what happens in the game into the progress of tasks.
class TaskSystem : public Object {
 public:
  // The open map, whose events the tasks count.
  void SetSceneManager(const Ptr<SceneManager>& scene);
  void SetTaskData(int levelId);
  void StartTaskLogic();
};

}  // namespace fern
