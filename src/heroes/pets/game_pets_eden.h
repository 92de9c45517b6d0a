#pragma once

#include <string>

#include "core/states/map_mode.h"
#include "net/network_connect.h"
#include "net/request_fields.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;
class TimeCounter;

// The pets' island: the third home map. It runs the map with its backpack, shows the island's main screen, starts the
// services that act on arrival, and pulls the server mailbox every two minutes.
class GamePetsEden : public MapMode {
 public:
  GamePetsEden(int id, GameControl& owner);
  ~GamePetsEden() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;

  // Null while no map is open.
  const Ptr<LevelEntity>& Level() const { return levelEntity; }

 protected:
  Routine Load() override;
  void OnLoaded() override;
  IGameInput* Played() const override;

 private:
  void OnLevelToLevel(int levelId);
  void OnPullMail();
  void OnMailReceive(ConnectStage stage, const std::string& text, int64_t code);
  void SendBI(const std::string& value);

  int levelID = 0;
  Ptr<LevelEntity> levelEntity;
  Ptr<IHeroBuffController> heroBuffController;
  Ptr<TimeCounter> tc;
  RequestFields requestTab;
};

}  // namespace fern
