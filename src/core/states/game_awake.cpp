/*
 * Runs the version check on entry and leaves for the asset state once toGameInitAsset is set. The
 * answer arrives in OnUpgradeResponse, which either sets the flag at once or hands it to an
 * upgrade process as its completion callback. The machine polls the flag through the guard added
 * in BindStateTransiform.
 */
#include "core/states/game_awake.h"

#include "assets/messages.h"
#include "assets/version/game_version.h"
#include "assets/version/upgrade_strategy.h"
#include "core/game_constants.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {

GameAwake::GameAwake(int id, GameControl& owner) : GameState(id, owner) {
  GameVersion::GetInstance().VersionUpgrade().AddUpgradeResponseListener({this, &GameAwake::OnUpgradeResponse});
}

void GameAwake::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  // Cleared before CheckUpgrade, so that an answer arriving during that call is not wiped.
  toGameInitAsset = false;
  UIManager::GetInstance().ChangeVirtualMainView(StateID(), true);
  UIManager::GetInstance().VirtualMainViewEnter();
  Notify(MSG_UI_OPEN_WAITING_VIEW, true, nullptr);
  Notify(MSG_UI_NOTIFY_VESION_NUMBER, GameVersion::GetInstance().CompleteFullVersion());
  GameVersion::GetInstance().CheckUpgrade();
}

void GameAwake::BindStateTransiform() {
  AddTransition(GameConstants::GAME_STATE_INIT_ASSET, {this, [this] { return toGameInitAsset; }});
}

void GameAwake::OnUpgradeResponse(ConnectStage stage, const Ptr<UpgradeResponse>& response, UpgradeType type) {
  // A Wait stage is only progress: the waiting view stays open and a later call decides.
  if (stage == ConnectStage::Wait) return;
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
  if (stage != ConnectStage::Success) return OnTransitionToGameInitAsset();

  const Ptr<IUpgradeProcess> process = UpgradeStrategy::ApplyUpgradeProcess(type);
  // The game stays in this state until the process calls back. A type without a process is logged
  // and moves on directly.
  if (process) return process->Execute(response, {this, &GameAwake::OnTransitionToGameInitAsset});
  Logger::Log(Logger::StrConcat("UpgradeType [", type, "]"));
  OnTransitionToGameInitAsset();
}

void GameAwake::OnTransitionToGameInitAsset() {
  toGameInitAsset = true;
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
}

}  // namespace fern
