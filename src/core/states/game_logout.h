#pragma once

#include "core/states/game_state.h"

namespace fern {

// Saves and closes the account, then goes on to the login in the same frame.
class GameLogout : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;
};

}  // namespace fern
