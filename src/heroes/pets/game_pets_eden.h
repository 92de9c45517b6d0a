#pragma once

#include <string>

#include "level/home_map_mode.h"

namespace fern {

class IHeroBuffController;

// The pets' island: the third home map. It runs the map with its backpack, shows the island's main screen, starts the
// services that act on arrival, and pulls the server mailbox every two minutes.
class GamePetsEden : public HomeMapMode {
 public:
  GamePetsEden(int id, GameControl& owner);
  ~GamePetsEden() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  bool LeadsTo(int levelId) const override;

 protected:
  void OnLoaded() override;

 private:
  void OnLevelToLevel(int levelId);
  void SendBI(const std::string& value);

  Ptr<IHeroBuffController> heroBuffController;
};

}  // namespace fern
