#pragma once

#include <string>

#include "core/states/map_mode.h"
#include "net/network_connect.h"
#include "net/request_fields.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;
class TimeCounter;

// The new homeland: the first map after start-up, and the one the other home maps return to. It runs the map, shows
// its main screen, starts the services that act on arrival, and pulls the server mailbox every two minutes.
class GameHeroicInstance : public MapMode {
 public:
  GameHeroicInstance(int id, GameControl& owner);
  ~GameHeroicInstance() override;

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
  void OnToOutpost(int outpostId, bool canOpen);
  void OnLevelToLevel(int levelId);
  void OnPullMail();
  void OnMailReceive(ConnectStage stage, const std::string& text, int64_t code);
  void SendBI(const std::string& type);
  void SendExitBI();

  int levelID = 0;
  Ptr<LevelEntity> levelEntity;
  Ptr<IHeroBuffController> heroBuffController;
  Ptr<TimeCounter> tc;
  RequestFields requestTab;
};

}  // namespace fern
