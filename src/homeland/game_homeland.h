#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "core/states/map_mode.h"
#include "net/network_connect.h"
#include "net/request_fields.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;
class TimeCounter;

// The homeland, map 9999: it runs the map, shows its main screen, pulls the server mailbox every two minutes of play,
// and leaves for an outpost, the activity levels or the new homeland when a screen asks.
class GameHomeland : public MapMode {
 public:
  GameHomeland(int id, GameControl& owner);
  ~GameHomeland() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;

  const Ptr<LevelEntity>& Level() const { return levelEntity; }

 protected:
  Routine Load() override;
  void OnLoaded() override;
  IGameInput* Played() const override;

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
