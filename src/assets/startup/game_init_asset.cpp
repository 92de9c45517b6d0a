/*
 * Runs the start-up tasks as one routine, made on entry. The transition check advances it, one
 * step per check, and lets the state change to GAME_STATE_INITIALIZE when no step is left. Update
 * just publishes the progress.
 */
#include "assets/startup/game_init_asset.h"

#include "assets/messages.h"
#include "assets/startup/hotfix_tasks.h"
#include "core/game_constants.h"

namespace fern {

void GameInitAsset::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  resInit = TaskOperation::Start();
}

void GameInitAsset::Update(GameControl& owner) {
  GameState::Update(owner);
  Notify(MSG_UI_LOADING_PROGRESS_VALUE, loadingProgress);
}

void GameInitAsset::BindStateTransiform() {
  // This condition has a side effect: each evaluation moves the start-up work on by a step.
  AddTransition(GameConstants::GAME_STATE_INITIALIZE, {this, &GameInitAsset::AdvanceTasks});
}

bool GameInitAsset::AdvanceTasks() { return !resInit.Step(); }

}  // namespace fern
