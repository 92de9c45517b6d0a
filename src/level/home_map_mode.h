#pragma once

#include <cstdint>
#include <string>

#include "core/states/map_mode.h"
#include "net/network_connect.h"
#include "net/request_fields.h"

namespace fern {

class LevelEntity;
class TimeCounter;

// A mode that plays one of the player's home maps: it loads and runs the map, opens and closes its main screen, and
// pulls the server mailbox as the map opens and every two minutes of play after.
class HomeMapMode : public MapMode {
 public:
  HomeMapMode(int id, GameControl& owner);
  ~HomeMapMode() override;

  // Once loaded: the map, then the mailbox's clock.
  void Update(GameControl& owner) override;

  // Null while no map is open.
  const Ptr<LevelEntity>& Level() const { return levelEntity; }

 protected:
  // The map's own loading does all its work in its first step.
  Routine Load() override;
  IGameInput* Played() const override;

  // The first of the arrival: the map entered, the mailbox pulled.
  void EnterMap();
  // The map's main screen, that of `mode`, with the map's sound.
  void ShowMainView(int mode);
  // After PlayableState::Exit: leaving is a save point, and the map keeps its state; the map is released, its main
  // screen closed, and the map's sound played.
  void LeaveMap();

  int levelID = 0;
  Ptr<LevelEntity> levelEntity;

 private:
  void OnPullMail();
  void OnMailReceive(ConnectStage stage, const std::string& text, int64_t code);

  Ptr<TimeCounter> tc;
  RequestFields requestTab;
};

}  // namespace fern
