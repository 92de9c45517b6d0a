#pragma once

#include <string>
#include <variant>

#include "base/routine.h"
#include "core/state_machine.h"
#include "core/states/game_input.h"

namespace fern {

class GameControl;

// How an outpost is entered: which one, the id of the kind of state the player comes from, and whether it may open.
struct OutpostEntry {
  int outpostId = 0;
  int fromState = 0;
  bool canOpen = false;

  bool operator==(const OutpostEntry&) const = default;
};

// What a game state is entered with: nothing, a level's id or a level's name, or an outpost.
using GameStateParameter = std::variant<std::monostate, int, std::string, OutpostEntry>;

// The base of the game's top-level states. Each visit runs a loading routine, one step a frame, and gets gestures only
// once that has finished. A state joins the game with one line in app/game_states.cpp.
class GameState : public State<GameControl, GameStateParameter>, public IGameInput {
 public:
  GameState(int id, GameControl& owner);
  ~GameState() override;

  GameControl& Owner() const { return control; }
  bool IsLoaded() const { return isLoaded; }

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;
  // Called once, when every state is registered: AddTransition(GameConstants::GAME_STATE_LOGIN, {this, &Foo::Done}).
  virtual void BindStateTransiform() {}

  void OnGestureBeginPinch(float) override {}
  void OnGesturePinch(float) override {}
  void OnGestureEndPinch(float) override {}
  void OnGestureClick(platform::Node*, Vec2) override {}
  void OnGestureDoubleClick(platform::Node*, Vec2) override {}
  void OnGestureDrag(platform::Node*, Vec2, Vec2) override {}
  void OnGestureDragEnd(platform::Node*, Vec2) override {}
  void OnGestureDown(platform::Node*, Vec2) override {}
  void OnGestureUp(platform::Node*, Vec2) override {}
  void OnGestureLongPress(platform::Node*, Vec2) override {}

 protected:
  // Every co_await lasts exactly one frame here, whatever it asks for.
  virtual Routine Load();
  virtual void OnLoaded() {}

 private:
  GameControl& control;
  Routine _loader;
  bool loading = false;
  bool isLoaded = false;
};

namespace GameStateTool {

// Asks whichever mode is being played to go to logout.
void TurnToGameLogout();

}  // namespace GameStateTool
}  // namespace fern
