/*
 * Runs a waiting state: entering opens the console, a long press anywhere sets a flag, and the
 * transition bound to that flag leads to the awake state.
 */
#include "debug/game_debug.h"

#include "core/game_constants.h"
#include "core/states/game_awake.h"
#include "core/states/game_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

GameDebug::GameDebug(int id, GameControl& owner) : GameState(id, owner) {}

void GameDebug::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  // Cleared on each entry, or the press that ended the last visit would end this one too.
  _toGameAwake = false;
  UIManager::GetInstance().Open(UIDefine::TestUI);
  UICommonTools::GetInstance().ShowCommonTips("长按继续");
}

void GameDebug::BindStateTransiform() {
  GameState::BindStateTransiform();
  const Ptr<State> awake = Owner().GameStateMachine().GetState(GameConstants::GAME_STATE_AWAKE);
  // Without an awake state of the expected type no transition is added.
  if (!dynamic_cast<GameAwake*>(awake.Get())) return;
  m_toGameAwake = AddTransition(GameConstants::GAME_STATE_AWAKE, {this, [this] { return _toGameAwake; }});
}

void GameDebug::OnGestureLongPress(platform::Node* /*touched*/, Vec2 /*screen*/) { _toGameAwake = true; }

}  // namespace fern
