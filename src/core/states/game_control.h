#pragma once

#include <vector>

#include "core/states/game_state.h"

namespace fern {

class ApplicationHandlers;

// Owns the machine of game states, updates it every frame and hands gestures to the current state once that is loaded.
class GameControl : public Object {
 public:
  using Machine = StateMachine<GameControl, GameStateParameter>;

  GameControl();
  ~GameControl() override;

  // The one instance; empty until the game has started.
  static Ref<GameControl> Self();
  // -1 before the first frame.
  static int GetCurrentStateId();

  // Makes and registers a state. The game starts in the first.
  template <class T>
  Ptr<T> AddState(int id) {
    const Ptr<T> state = Make<T>(id, *this);
    Register(state);
    return state;
  }
  // Lets every state add its transitions, once all are registered.
  void BindingGameState();

  Machine& GameStateMachine() { return root; }
  // Empty before the first frame.
  Ptr<GameState> CurrentState() const;
  // Whether gestures reach the current state.
  bool IsLegitimacy() const;

  void Update();
  // When the application quits: stops answering its messages.
  void Release();

 private:
  void Register(const Ptr<GameState>& state);
  void ListenToGestures();

  Ptr<ApplicationHandlers> handlers;
  Machine root;
  std::vector<Ptr<GameState>> states;
};

}  // namespace fern
