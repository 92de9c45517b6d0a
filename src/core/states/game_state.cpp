#include "core/states/game_state.h"

#include "core/messages.h"
#include "core/states/game_control.h"

namespace fern {

GameState::GameState(int id, GameControl& owner) : State(id), control(owner) {}

GameState::~GameState() = default;

void GameState::Entry(GameControl& owner, const GameStateParameter& content) {
  State::Entry(owner, content);
  isLoaded = false;
  loader = Load();
  loading = true;
}

void GameState::Exit(GameControl& owner, const GameStateParameter& content) {
  State::Exit(owner, content);
  isLoaded = false;
}

void GameState::Update(GameControl& owner) {
  State::Update(owner);
  if (!loading || loader.Step()) return;
  isLoaded = true;
  loading = false;
  loader = {};
  OnLoaded();
}

Routine GameState::Load() { co_return; }

void GameStateTool::TurnToGameLogout() { Notify(MSG_GAME_TOLOGOUT); }

}  // namespace fern
