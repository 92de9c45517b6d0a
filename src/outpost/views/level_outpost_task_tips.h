#pragma once

#include <string>

#include "base/object.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "tasks/task_model.h"

namespace fern {

namespace platform {
class Node;
}

// The level screen's note of an outpost task that has just moved: "[2] 3/5", or done. It shows for two and a half
// seconds after the last change.
class LevelOutpostTaskTips : public Object {
 public:
  static constexpr float ShowSeconds = 2.5f;

  void Init(const Ref<platform::Node>& tips);
  // While the level screen is open.
  void Listen();
  void Refresh(int index, const std::string& taskId, TaskStuta stuta, int num);
  void Release();

  bool isShow = false;

 private:
  Routine OnShow();

  Ref<platform::Node> m_go;
  Ref<RunningRoutine> hideTimer;
  Subscriptions listening;
};

}  // namespace fern
