#pragma once

#include <string>

#include "core/states/playable_state.h"

namespace fern {

// The world map as a state of its own, with no map under it: the world map's screen over the chest bar, the way into
// the outposts and the way home.
class GameWorldMap : public PlayableState {
 public:
  using PlayableState::PlayableState;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;

  // Leaves for the map of a level whose Type is 1 (a home map); other types stay here.
  void OnLevelClick(const std::string& levelId);
  void OnOutpostClick(int outpostId);

 private:
  void OnEpitaphReceive(int boxId);
};

}  // namespace fern
