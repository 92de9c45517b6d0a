#pragma once

#include "core/states/game_state.h"
#include "net/network_connect.h"

namespace fern {

// Starts the play once the player's data is in, and hands over to the new homeland in the same frame. The player's
// registration with the web service finishes later and holds nothing up.
class GamePreparatory : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 private:
  void RegisterPlayer();
  void OnPlayerRegistered(ConnectStage stage, const std::string& text, int64_t code);
  void OnGrayscaleSet(ConnectStage stage, const std::string& text, int64_t code);
};

}  // namespace fern
