#pragma once

#include "core/states/game_state.h"

namespace fern {

// A state for developers' builds: it shows the console and waits, with a toast, for a long press, which starts the
// game from its first state again.
class GameDebug : public GameState {
 public:
  GameDebug(int id, GameControl& owner);

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;
  void OnGestureLongPress(platform::Node* touched, Vec2 screen) override;

 private:
  bool _toGameAwake = false;
  Ptr<State<GameControl, GameStateParameter>::Link> m_toGameAwake;
};

}  // namespace fern
