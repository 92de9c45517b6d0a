#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "level/home_map_mode.h"

namespace fern {

class IHeroBuffController;

// The homeland, map 9999: it runs the map, shows its main screen, pulls the server mailbox every two minutes of play,
// and leaves for an outpost, the activity levels or the new homeland when a screen asks.
class GameHomeland : public HomeMapMode {
 public:
  GameHomeland(int id, GameControl& owner);
  ~GameHomeland() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;

 protected:
  void OnLoaded() override;

 private:
  void OnToOutpost(int outpostId, bool isCanOpen);
  void OnLevelToLevel(int levelId);
  void OnScoreAdded(int score, int articleID, Cell cell, uint8_t changedWay);

  Ptr<IHeroBuffController> heroBuffController;
};

}  // namespace fern
