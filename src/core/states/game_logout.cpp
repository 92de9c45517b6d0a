/*
 * Closes views and pop-ups before announcing the logout, which ApplicationHandlers answers by
 * saving and closing the archive; its guard always holds, so login follows without waiting.
 */
#include "core/states/game_logout.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_pop_up_manager.h"

namespace fern {

void GameLogout::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  BIEventHelper::SendLogout();
  UIManager::GetInstance().CloseAll();
  UIPopUpManager::GetInstance().CloseAll();
  Notify(MSG_GAME_LOGOUT, true);
}

void GameLogout::BindStateTransiform() {
  AddTransition(GameConstants::GAME_STATE_LOGIN, [] { return true; });
}

}  // namespace fern
