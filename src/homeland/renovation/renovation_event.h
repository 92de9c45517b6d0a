#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class RenovationPersistController;
class RouteLogic;
class StoryLogic;
enum class SignalType;

namespace platform {
class Camera;
}

// Relays the bus messages of the decoration scene to the scene's services, from BindEvent until RelieveEvent: the
// stories' play, skip, resume and cancel, and the walking characters' questions about their routes.
class RenovationEvent : public Object {
 public:
  void BindEvent();
  void RelieveEvent();
  // Where the stories pass their signal lines; it writes nothing.
  static void log(std::string_view) {}

  // Sends MSG_RENOVATION_GESTURE_ENABLE, which the scene's taps follow.
  static void EnableGesture(bool enabled);

  // The scene's waypoints and stories, which the scene owns.
  RouteLogic* route = nullptr;
  StoryLogic* story = nullptr;
  // The scene's own camera, off while a story's camera shows.
  Ref<platform::Camera> sceneCamera;
  // The scene's save, which the level cache keeps, and its level.
  Ref<RenovationPersistController> DataController;
  int levelId = 9996;

 private:
  void PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction, Action<std::vector<int>> callBack);
  void PathPosition(int nodeId, Action<Vec3> callBack);
  void PlayStory(const std::string& name);
  void SkipStory();
  void ResumeStory();
  void CancelStory();
  void OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                       const std::string& param2, const std::string& param3);
  void EnableSceneCamera(bool enabled) const;
  // The scene never saves on a timer: at quit its table is written at once, and a pause syncs it for the force-save.
  void OnSystemQuit();
  void OnSystemPause(bool pause, int64_t interval);

  Subscriptions subscriptions;
};

}  // namespace fern
