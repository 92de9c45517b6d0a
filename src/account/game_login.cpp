/*
 * Runs the sign-in state, from showing the screen to allowing the data load. The transition
 * depends on a flag that OnLoginSuccess sets, either on LoginProxy's success message or directly
 * on entry for a player who was signed in last time.
 */
#include "account/game_login.h"

#include "account/login_proxy.h"
#include "account/messages.h"
#include "account/user.h"
#include "core/game_constants.h"
#include "core/messages.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pop_up_manager.h"

namespace fern {

void GameLogin::BindStateTransiform() {
  AddTransition(GameConstants::GAME_STATE_DATA_CIRCULATE, {this, &GameLogin::ToGameDataCirculate});
}

void GameLogin::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, StateID(), -1);
  AddEventListener(MSG_GAME_LOGIN_SUCCESS, {this, &GameLogin::OnLoginSuccess});
  // Must be reset before the signed-in shortcut below, which would otherwise return early on a
  // flag left set.
  isLoginSuccess = false;
  LoginProxy::GetInstance().Init();

  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(StateID(), true);
  views.VirtualMainViewEnter();

  const bool signedIn = User::GetLastGameIsLogin();
  Notify(MSG_LOGIN_SHOWBTNCONTENT, !signedIn);
  if (signedIn) OnLoginSuccess();
}

// The sign-in screen stays up, behind the data load, until a later state changes the main screen.
void GameLogin::Exit(GameControl& owner, const GameStateParameter& content) {
  GameState::Exit(owner, content);
  isLoginSuccess = false;
  // Takes off the listener that Entry added, so a sign-in made during a later state does not reach
  // this one.
  RemoveEventListener(MSG_GAME_LOGIN_SUCCESS, {this, &GameLogin::OnLoginSuccess});
  UIPopUpManager::GetInstance().CloseAll();
  Notify(MSG_GAME_LOGIN);
}

void GameLogin::OnLoginSuccess() {
  // A repeated success message must not close a waiting view that something else has opened since.
  if (isLoginSuccess) return;
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
  isLoginSuccess = true;
}

}  // namespace fern
