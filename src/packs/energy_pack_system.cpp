/*
 * Decides when the energy pack's window opens and what happens after it. On the outpost the path
 * runs through a wait for the cutscene step, a pause of one second and a wait for a running
 * tutorial, and ends in the checks of energy, cool-down and game state. At a level's entry the
 * energy check is left out and the caller's callback is kept until
 * InvokeOnBuyOrRefusedCallbackFunc runs it.
 */
#include "packs/energy_pack_system.h"

#include "ai/energy/physical_proxy.h"
#include "config/base_config.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/messages.h"
#include "packs/system_shop_proxy.h"
#include "persistence/player.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

void OpenTheWindow() {
  const Ptr<UIModel> model = Make<UIModel>();
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIEnergyPackView, model);
}

}  // namespace

// A missing player or shop proxy counts as cooling down, so neither way of opening the window goes
// on without them.
bool EnergyPackSystem::InCoolDown() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return !player || !player->systemShopProxy || player->systemShopProxy->systemShop_EnergyPack->IsInCDing();
}

bool EnergyPackSystem::EnergyValueIsMeetTheConditions() {
  // Read on first use and then kept. A value below 1 turns the offer off by itself and is read
  // again on the next call. With 20 set, an energy of 20 qualifies and 21 does not.
  if (m_energyValueCondition < 1) m_energyValueCondition = BaseConfig(ID).Int(FIELD_ENERGY_VALUE_CONDITION, 0);
  if (m_energyValueCondition < 1) return false;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->physical && player->physical->Physical() <= m_energyValueCondition;
}

bool EnergyPackSystem::ShowEnergyPackView() {
  if (!EnergyValueIsMeetTheConditions() || InCoolDown() ||
      GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_OUTPOST)
    return false;
  OpenTheWindow();
  return true;
}

bool EnergyPackSystem::ShowEnergyPackView_EnterLevel(const Action<>& callback) {
  if (InCoolDown() || GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_OUTPOST) return false;
  // Kept only after the checks, so a caller that gets false is not called back later as well.
  m_onBuyOrRefusedCallback = callback;
  OpenTheWindow();
  return true;
}

void EnergyPackSystem::InvokeOnBuyOrRefusedCallbackFunc() {
  EnergyPackSystem& system = GetInstance();
  // The member is emptied before the call, so a callback that opens the window again can leave a
  // new one without losing it.
  if (const Action<> waiting = std::exchange(system.m_onBuyOrRefusedCallback, {})) waiting();
}

void EnergyPackSystem::CheckGuideProgressing() { StartRoutine(this, CheckGuide()); }

// After the end of the step that plays. One wait at a time: entering the outpost again while the step still plays
// must not bring a second offer when it ends.
void EnergyPackSystem::WaitTimelineFinishThenShowView() {
  if (std::exchange(m_waitingForStep, true)) return;
  AddEventListener(MSG_OUTPOST_STEP_PLAY_FINISH, {this, &EnergyPackSystem::OnTimelineFinishedCallbackFunc});
}

void EnergyPackSystem::OnTimelineFinishedCallbackFunc(int) {
  RemoveEventListener(MSG_OUTPOST_STEP_PLAY_FINISH, {this, &EnergyPackSystem::OnTimelineFinishedCallbackFunc});
  // Lets the next entry to the outpost wait for a step again.
  m_waitingForStep = false;
  CheckGuideProgressing();
}

Routine EnergyPackSystem::CheckGuide() {
  co_await Seconds(1);
  // Asked after the pause, so a tutorial that starts within that second still holds the offer
  // back.
  if (Tutorial::GetInstance().InTutorial())
    AddEventListener(MSG_TUTORIAL_END, {this, &EnergyPackSystem::OnTutorialEndCallbackFunc});
  else
    ShowEnergyPackView();
}

void EnergyPackSystem::OnTutorialEndCallbackFunc(bool, std::string, TutorialTriggerKind, int, int) {
  // One tutorial's end brings one offer; left in place, the listener would answer later tutorials
  // too.
  RemoveEventListener(MSG_TUTORIAL_END, {this, &EnergyPackSystem::OnTutorialEndCallbackFunc});
  ShowEnergyPackView();
}

}  // namespace fern
