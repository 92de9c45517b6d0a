#pragma once

#include <array>

#include <string>
#include <vector>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"

namespace fern {

class ScheduleDataController;
enum class SignalType;

// Where a role of a stage stands: a point, the path point it walks from, and which of the eight ways it faces.
struct RolePositionInfo {
  bool usePoint = false;
  Vec3 point{0, 0, 0};
  int pathPoint = 0;
  int rotation = 0;
};

// Sets up the scene's characters for a stage: which show, with which skin, where and with which behaviour.
class ScheduleRoleController : public Object {
 public:
  using Configs = std::array<std::string, 5>;

  void ResetRole(const std::string& scriptId, const Configs& configs);

 private:
  void SetAI(const Configs& configs) const;
  void SetRole(int index, const std::string& config);
  void ShowRole(int creatureId, int skin, const std::string& birth, const std::string& config) const;
  static void HideRole(int creatureId);
  static void SetSpriteData(int creatureId, int skin, const RolePositionInfo& placement, const std::string& config);
  static void SetNewSpriteData(int creatureId, const RolePositionInfo& placement);

  std::string scriptId;
};

// The design schedule while the decoration scene is open: starts each stage, completes it when its task groups are
// complete or its story has ended, and hides and pauses the characters while a story plays.
class ScheduleController : public Object {
 public:
  static constexpr char kStoryPause[] = "storyPauseAI";

  void Init();
  void Release();
  void CancelStory() { OnStopStory(); }

  int CurrentSchedule() const;
  static bool ValidSchedule(int scheduleId);
  static bool ValidTask(int scheduleId);
  static std::vector<int> GetTaskList(int scheduleId);

 private:
  ScheduleDataController& Store() const;
  void CalculateCurrentSchedule();
  void ChangeNewScheduleId(int scheduleId);
  void SetCompleteSchedule();
  void NotifyCameraPosition(int scheduleId) const;
  void ResetRole(int scheduleId);

  void TaskComplete(int taskId);
  void OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                       const std::string& param2, const std::string& param3);
  void OnPlayStory(const std::string& storyName);
  void OnStopStory();

  Ptr<ScheduleRoleController> roles;
  Subscriptions subscriptions;
};

}  // namespace fern
