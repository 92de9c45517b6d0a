#pragma once

#include "base/routine.h"
#include "core/states/game_state.h"

namespace fern {

// The start-up state that brings assets and data files up to date, a step each frame.
class GameInitAsset : public GameState {
 public:
  using GameState::GameState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;
  void BindStateTransiform() override;

  static inline float loadingProgress = 0;  // from 0 to 1

 private:
  // Advances the start-up tasks once, and answers whether they have ended.
  bool AdvanceTasks();

  Routine resInit;
};

}  // namespace fern
