#pragma once

#include <memory>

#include "base/geometry.h"
#include "base/routine.h"
#include "core/states/game_input.h"

namespace fern {

class CameraController;
class PuddleLogic;
class PuddleManager;
class PuddleOpreationSystem;
class PuddlePreviewSystem;
class RenovationEvent;
class RenovationGesture;
class RenovationMediator;
class RenovationMsgCenter;
class RenovationRenderSpriteUpdater;
class RenovationSpriteStateMachineManager;
class RouteLogic;
class ScheduleController;
class SpriteBTUpdateManager;
class SpriteController;
class StoryLogic;
class InstantiateOperation;

namespace platform {
class Node;
}

// The decorated room: the copy of "furnishing_root" under which the puddles, the stories' timeline and the path nodes
// stand, and the first making of the saved sprites.
class RenovationSystem : public Object {
 public:
  Routine Load();
  void LoadLevelSprite(int levelId) const;
  void Release();

  Ref<platform::Node> rootObj;
};

// One visit to the decoration scene: it makes the scene's services, loads the room and its save in two steps,
// publishes the services, ticks them in a fixed order, routes touches, and saves and lets go of everything on exit.
class RenovationEntity : public Object, public IGameInput {
 public:
  explicit RenovationEntity(int levelId);
  ~RenovationEntity() override;

  Routine Load();
  void Enter();
  void Update();
  void Exit();
  void Sync();

  void OnGestureBeginPinch(float distance) override;
  void OnGesturePinch(float distance) override;
  void OnGestureEndPinch(float distance) override;
  void OnGestureClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDoubleClick(platform::Node* touched, Vec2 position) override;
  void OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) override;
  void OnGestureDragEnd(platform::Node* touched, Vec2 position) override;
  void OnGestureDown(platform::Node* touched, Vec2 position) override;
  void OnGestureUp(platform::Node* touched, Vec2 position) override;
  void OnGestureLongPress(platform::Node* touched, Vec2 position) override;

  int LevelId() const { return levelId; }
  const Ptr<RenovationSystem>& System() const { return renovationSystem; }
  const Ptr<RenovationEvent>& Events() const { return levelEvent; }
  const Ptr<PuddleOpreationSystem>& Operations() const { return puddleOpreationSystem; }
  const Ptr<StoryLogic>& Story() const { return story; }

 private:
  int levelId;
  Ptr<RenovationEvent> levelEvent;
  Ptr<PuddleLogic> puddle;
  Ptr<PuddleManager> puddleManager;
  Ptr<PuddleOpreationSystem> puddleOpreationSystem;
  Ptr<PuddlePreviewSystem> puddlePreviewSystem;
  Ptr<StoryLogic> story;
  Ptr<RenovationSystem> renovationSystem;
  Ptr<RenovationMsgCenter> msgCenter;
  Ptr<RenovationMediator> mediator;
  std::unique_ptr<RouteLogic> route;
  Ptr<CameraController> camera;
  Ptr<RenovationGesture> _gesture;
  Ptr<RenovationRenderSpriteUpdater> renovationRenderSpriteUpdater;
  Ptr<SpriteController> _spriteController;
  Ptr<ScheduleController> _scheduleController;
  Ptr<SpriteBTUpdateManager> _btUpdateManager;
  Ptr<RenovationSpriteStateMachineManager> _stateMachineManager;
};

}  // namespace fern
