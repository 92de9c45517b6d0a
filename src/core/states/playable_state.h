#pragma once

#include <string>

#include "core/bus/subscriptions.h"
#include "core/states/game_state.h"

namespace fern {

// Where a mode has been asked to go next.
struct ModeRequests {
  // A level, by its id or by its name, with the Type of its row in the level table.
  int toLevelId = -1;
  std::string toLevelName;
  int toLevelType = -1;

  bool IsClickBack = false;  // to the world map
  bool IsToOutpostClick = false;
  GameStateParameter toOutpost;  // what the outpost is entered with
  bool IsClickBackToLevelSelection = false;
  bool IsClickBackToLogin = false;  // to logout
};

// The base of the modes that the player moves between. A mode only fills in its requests: the ways out of every mode
// stand in one table, in playable_state.cpp. This class listens for MSG_GAME_TOLOGOUT and clears the requests on exit.
class PlayableState : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 protected:
  virtual void OnToLogout();

  ModeRequests requests;
  // Cleared on exit: for what a mode listens to while it is current.
  Subscriptions subscriptions;
};

}  // namespace fern
