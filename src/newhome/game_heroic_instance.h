#pragma once

#include <string>

#include "level/home_map_mode.h"

namespace fern {

class IHeroBuffController;

// The new homeland: the first map after start-up, and the one the other home maps return to. It runs the map, shows
// its main screen, starts the services that act on arrival, and pulls the server mailbox every two minutes.
class GameHeroicInstance : public HomeMapMode {
 public:
  GameHeroicInstance(int id, GameControl& owner);
  ~GameHeroicInstance() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;

 protected:
  void OnLoaded() override;

 private:
  void OnToOutpost(int outpostId, bool canOpen);
  void OnLevelToLevel(int levelId);
  void SendBI(const std::string& type);
  void SendExitBI();

  Ptr<IHeroBuffController> heroBuffController;
};

}  // namespace fern
