#include "core/states/game_state.h"

#include "core/messages.h"
#include "core/states/game_control.h"

namespace fern {

GameState::GameState(int id, GameControl& owner) : State(id), control(owner) {}

GameState::~GameState() = default;

void GameState::Entry(GameControl& owner, const GameStateParameter& content) {
  State::Entry(owner, content);
  isLoaded = false;
  _loader = Load();
  loading = true;
}

void GameState::Exit(GameControl& owner, const GameStateParameter& content) {
  State::Exit(owner, content);
  isLoaded = false;
}

void GameState::Update(GameControl& owner) {
  State::Update(owner);
  if (!loading) return;
  bool stillLoading = false;
  try {
    stillLoading = _loader.Step();
  } catch (...) {
    // A load that failed leaves the state unloaded: it gets no gestures, and what it would show is never opened.
    loading = false;
    _loader = {};
    throw;
  }
  if (stillLoading) return;
  isLoaded = true;
  loading = false;
  _loader = {};
  OnLoaded();
}

Routine GameState::Load() { co_return; }

void GameStateTool::TurnToGameLogout() { Notify(MSG_GAME_TOLOGOUT); }

}  // namespace fern
