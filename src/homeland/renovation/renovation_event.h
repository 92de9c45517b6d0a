#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class BaseSpriteData;
class CameraController;
class PuddleLogic;
class PuddleOpreationSystem;
class RenovationMediator;
class RenovationMsgCenter;
class RenovationPersistController;
class RenovationRenderSprite;
class RenovationRenderSpriteUpdater;
class RenovationSpriteStateMachineManager;
class RenovationSystem;
class RnSpriteSequenceAniData;
class RouteLogic;
class SpriteBTUpdateManager;
class SpriteController;
class StoryLogic;
struct CreateBiologyData;
struct UIAnimationOutput;
enum class SignalType;
enum class SpriteOperator;

namespace platform {
class Camera;
}

// Relays the bus messages of the decoration scene to the scene's services, from BindEvent until RelieveEvent: making
// furnishings and characters and keeping the puddles and the save in step with them, the stories' play, skip, resume
// and cancel, the walking characters' questions about their routes, the camera's focus and the player's taps.
class RenovationEvent : public Object {
 public:
  void BindEvent();
  void RelieveEvent();
  // Where the stories pass their signal lines; it writes nothing.
  static void log(std::string_view) {}

  // Sends MSG_RENOVATION_GESTURE_ENABLE, which the scene's taps follow.
  static void EnableGesture(bool enabled);

  void SetCameraController(CameraController* value) { cameraController = value; }
  void SetSpriteController(SpriteController* value) { _spriteController = value; }
  void SetBtUpdateManager(SpriteBTUpdateManager* value) { _btUpdateManager = value; }
  void SetStateMachineManager(RenovationSpriteStateMachineManager* value) { _spriteStateMachineManager = value; }
  void SetRenovationRenderSpriteUpdater(RenovationRenderSpriteUpdater* value) { renovationRenderSpriteUpdater = value; }
  void SetPuddleOpreationSystem(PuddleOpreationSystem* value) { _puddleOpreationSystem = value; }

  // The scene's services, which the scene owns.
  PuddleLogic* puddle = nullptr;
  RouteLogic* route = nullptr;
  StoryLogic* story = nullptr;
  RenovationSystem* renovationSystem = nullptr;
  RenovationMsgCenter* msgCenter = nullptr;
  RenovationMediator* mediator = nullptr;
  // The scene's own camera, off while a story's camera shows, when the scene has no camera controller.
  Ref<platform::Camera> sceneCamera;
  // The scene's save, which the level cache keeps, and its level.
  Ref<RenovationPersistController> DataController;
  int levelId = 9996;

 private:
  void OnSpriteChange(int spriteId, SpriteOperator spriteOperator);
  void OnStoryCreateNewRenovationTask(int taskId);
  void OnSpriteRemoveEvent(int spriteId);
  void CreateRenovationArticleWithId(int id, int pudeleId, bool isInitLevel, Ptr<RnSpriteSequenceAniData> aniData);
  void CreateRenovationBiologyWithId(int id, CreateBiologyData data, bool isInitLevel,
                                     Ptr<RnSpriteSequenceAniData> aniData);
  void CreateRenovationSpriteWithData(Ptr<BaseSpriteData> data, bool isInitLevel, Ptr<RnSpriteSequenceAniData> aniData);
  void ScheduleChange(int scheduleId);
  void PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction, Action<std::vector<int>> callBack);
  void PathPosition(int nodeId, Action<Vec3> callBack);
  void PlayStory(const std::string& name);
  void SkipStory();
  void ResumeStory();
  void CancelStory();
  void OnRenovationSpriteBorningDone(int spriteId);
  void OnRenovationSpriteEnterDying(int spriteId);
  void OnUIFlyItem(int tableId, int64_t itemType, int count, Action<UIAnimationOutput> callback, Vec3 source,
                   std::string destination, float scale);
  void OnRenderSpriteAdd(Ptr<RenovationRenderSprite> sprite);
  void OnRenderSpriteRemove(Ptr<RenovationRenderSprite> sprite);
  void OnUserClick(int spriteId, Vec2 position);
  void OnUserDoubleClick(int spriteId, Vec2 position);
  void OnUserLongPress(int spriteId, Vec2 position);
  void OnCameraFocusSprite(int spriteID, bool changeSize, bool isTutorial);
  void OnCameraFocusPos(Vec3 pos, bool changeSize, bool isTutorial);
  void OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                       const std::string& param2, const std::string& param3);
  void EnableSceneCamera(bool enabled) const;
  // A sprite that comes or goes during play is written with the map at once, as the task that placed it is.
  void SaveNow() const;
  // The scene never saves on a timer: at quit its table is written at once, and a pause syncs it for the force-save.
  void OnSystemQuit();
  void OnSystemPause(bool pause, int64_t interval);

  CameraController* cameraController = nullptr;
  SpriteController* _spriteController = nullptr;
  SpriteBTUpdateManager* _btUpdateManager = nullptr;
  RenovationSpriteStateMachineManager* _spriteStateMachineManager = nullptr;
  RenovationRenderSpriteUpdater* renovationRenderSpriteUpdater = nullptr;
  PuddleOpreationSystem* _puddleOpreationSystem = nullptr;
  Subscriptions subscriptions;
  bool bound = false;
};

}  // namespace fern
