#pragma once

#include "core/states/game_state.h"

namespace fern {

// Loads the configuration, then starts the services that need it. It never counts as loaded, so it takes no gestures.
class GameInitialize : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 private:
  void OnConfigLoaded();

  bool isLoadOver = false;
};

}  // namespace fern
