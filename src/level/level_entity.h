#pragma once

#include <memory>

#include "base/object.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "core/states/game_input.h"
#include "core/time/scheduled_timer.h"

namespace fern {

namespace Persistence {
class Level;
}  // namespace Persistence

class CameraController;
class MergeCloudGenerateController;
struct LevelServices;

// The runtime of one open map. It makes the map's services and publishes them in GameServer, loads the map, ticks it,
// hands it the player's gestures, saves it every two minutes and takes it all down again. A mode with a map owns one.
class LevelEntity : public Object, public IGameInput {
 public:
  explicit LevelEntity(int levelId);
  ~LevelEntity() override;

  // Enters the map in its first step. If the ground fails to load, saving stays off for the rest of the run.
  Routine Load();
  // The state calls it once its loading is over; the map has nothing left to do then.
  void Enter() {}
  void Update();
  // Saves nothing: MSG_LEVEL_COMPLETE does that. The entity is not used again.
  void Release();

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

  const Ptr<CameraController>& Camera() const;
  // Empty once the map is released.
  const Ptr<MergeCloudGenerateController>& MergeClouds() const;

  // For analytics: the furthest plot in order, and what the next one offers and asks for.
  int maxOrderedGroupId() const;
  int magic_space() const;
  int magic_amount() const;

 private:
  // Entering a map, step by step.
  void EnterLevel();
  void MakeMapState();
  void PublishMapState();
  void MakeMapSystems(const Persistence::Level& record);
  void WireMapEvents();
  void OpenMap(const Persistence::Level& record);
  void LoadMap();
  void StartAutoArchive();
  void OnIntervalTimer();
  void OnLevelPause(bool pause);
  void OnSystemLeave(bool leave);

  const int levelId;
  std::unique_ptr<LevelServices> level;
  bool gamePause = false;
  ScheduledTimer autoArchive;
  Subscriptions subscriptions;
};

}  // namespace fern
