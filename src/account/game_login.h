#pragma once

#include "core/states/game_state.h"

namespace fern {

// Shows the sign-in screen until the player has signed in. One who was signed in last time passes straight through.
class GameLogin : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 private:
  void OnLoginSuccess();
  bool ToGameDataCirculate() const { return isLoginSuccess; }

  bool isLoginSuccess = false;
};

}  // namespace fern
