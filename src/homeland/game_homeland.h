#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "core/states/playable_state.h"
#include "net/network_connect.h"
#include "net/request_fields.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;
class TimeCounter;

// The homeland, map 9999: it runs the map, shows its main screen, pulls the server mailbox every two minutes of play,
// and leaves for an outpost, the activity levels or the new homeland when a screen asks.
class GameHomeland : public PlayableState {
 public:
  GameHomeland(int id, GameControl& owner);
  ~GameHomeland() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;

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

  const Ptr<LevelEntity>& Level() const { return levelEntity; }

 protected:
  Routine Load() override;
  void OnLoaded() override;

 private:
  void OnToOutpost(int outpostId, bool isCanOpen);
  void OnLevelToLevel(int levelId);
  void OnScoreAdded(int score, int articleID, Cell cell, uint8_t changedWay);
  void OnPullMail();
  void OnMailReceive(ConnectStage stage, const std::string& text, int64_t code);

  int levelID = 0;
  Ptr<LevelEntity> levelEntity;
  Ptr<IHeroBuffController> heroBuffController;
  Ptr<TimeCounter> tc;
  RequestFields requestTab;
};

}  // namespace fern
