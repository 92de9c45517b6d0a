#pragma once

#include <string>

#include "core/states/playable_state.h"

namespace fern {

// The level selection as a state of its own, with no map: it leaves for the level that is chosen in it, by the Type of
// the level's row (a home map, an ordinary level or a time-limited one).
class GameLevelSelection : public PlayableState {
 public:
  using PlayableState::PlayableState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;

  void OnLevelClick(const std::string& levelId);
};

}  // namespace fern
