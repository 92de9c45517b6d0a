#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class ScheduleController;

// GameServer's scheduleProxy: the decoration scene's design schedule while the scene is open.
class ScheduleProxy : public Object, public IServiceHandler {
 public:
  explicit ScheduleProxy(const Ref<ScheduleController>& schedule) : schedule(schedule) {}

  // Ends the stories' pause of the scene's characters.
  void CancelStory();
  void Release();
  void ChangeUser() override {}

 private:
  Ref<ScheduleController> schedule;
};

}  // namespace fern
