/*
 * Turns the messages of building plots into show and hide notices for the widgets over them. The
 * manager subscribes in Init and keeps one control per sprite id; the control's flags for mark,
 * panel and count-down decide which notices go out. A plot goes from mark or panel, through
 * repeated count-down updates, to done, when its control is released and dropped. A tap during the
 * count-down either finishes the building or opens the speed-up popup, whose buttons run the
 * callbacks that came with the tap.
 */
#include "newhome/hud_building_heroic_manager.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "articles/work/messages.h"
#include "core/time/time_to_price.h"
#include "hud/messages.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "platform/app/clock.h"
#include "shop/pay_type.h"
#include "ui/messages.h"

namespace fern {

// One plot's widgets.

void HUDBuildingHeroicControl::Init(int spriteId, HUDBuildingHeroicManager& owner) {
  m_spriteId = spriteId;
  manager = &owner;
}

// Closing frees the manager's slot only when this plot holds it: if plot 3 holds it, closing plot
// 5 leaves it at 3. Opening does not claim the slot; OnBuildingAppeared does that.
void HUDBuildingHeroicControl::SetShowingOperatePanel(bool showing) {
  showingOperatePanel = showing;
  if (!showing && manager && manager->SpriteId_ShowingOperatePanel == m_spriteId) {
    manager->SpriteId_ShowingOperatePanel = HUDBuildingHeroicManager::kNoSprite;
  }
}

// Dropped in both directions while the count-down shows, so callers that want the mark back must
// end the count-down first.
void HUDBuildingHeroicControl::NotifyShowMarkIconHUD(bool isShow) {
  if (showingCD) return;
  showingMark = isShow;
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC, m_spriteId, isShow);
}

void HUDBuildingHeroicControl::NotifyShowOperatePanelHUD(bool isShow, float buildLeftTime, float origionLeftTime,
                                                         int64_t costType, int costValue, const Action<>& startCB,
                                                         const Action<>& fastForwardCB) {
  if (showingCD) return;
  SetShowingOperatePanel(isShow);
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_PANEL_HEROIC, m_spriteId, isShow, buildLeftTime, origionLeftTime, costType,
         costValue, startCB, fastForwardCB);
}

void HUDBuildingHeroicControl::NotifyShowCDHUD(bool isShow, bool isFast, float buildingLeftTime, float freeTime,
                                               const Action<>& completeRightNowCB) {
  // The mark and panel must go before showingCD is set, since their own calls return early once it
  // is true and both widgets would stay up. Later updates find the flags already false and skip
  // this.
  if (isShow) {
    if (showingMark) NotifyShowMarkIconHUD(false);
    if (showingOperatePanel) NotifyShowOperatePanelHUD(false, 0, -1, 0, 0, {}, {});
  }
  showingCD = isShow;
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, m_spriteId, isShow, isFast, buildingLeftTime, freeTime,
         completeRightNowCB);
}

void HUDBuildingHeroicControl::NotifyShowTipsMarkHUD(bool isShow, const Action<>& openTipsPanel) {
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, m_spriteId, isShow, openTipsPanel);
}

// Clears showingCD itself, so that a mark asked for right after this is not dropped.
void HUDBuildingHeroicControl::StopBuild() {
  showingCD = false;
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_CD_HEROIC, m_spriteId, false, false, 0.0f, 0.0f, Action<>());
  Notify(MSG_HUD_NOTIFYHUD_BUILDING_TIPS_MARK_HEROIC, m_spriteId, false, Action<>());
}

void HUDBuildingHeroicControl::Release() {
  // The fast run ends first, because its next frame could call NotifyShowCDHUD(true) and bring the
  // count-down back.
  StopRoutine(fastCountDown);
  NotifyShowMarkIconHUD(false);
  NotifyShowOperatePanelHUD(false, 0, -1, 0, 0, {}, {});
  NotifyShowCDHUD(false, false, 0, 0, {});
  NotifyShowTipsMarkHUD(false, {});
  showingCD = false;
  // The panel call above returns early when a count-down was showing, so the flag and the
  // manager's slot are cleared here whatever the state was.
  SetShowingOperatePanel(false);
}

// A new run replaces the one in progress; two at once would send their values in turn and make the
// time jump.
void HUDBuildingHeroicControl::NotifyShowFastCDHUD(float originTime, float leftTime, float aniTime) {
  StopRoutine(fastCountDown);
  fastCountDown = StartRoutine(this, RunFastCountDown(originTime, leftTime, aniTime));
}

// Out-quad from the first time to the second; a value that equals the one before is not sent again.
Routine HUDBuildingHeroicControl::RunFastCountDown(float originTime, float leftTime, float aniTime) {
  float previous = -1;
  float elapsed = 0;
  while (true) {
    // An aniTime of zero or less gives t = 1 on the first pass, which sends the final time and
    // ends without a division by zero.
    const float t = aniTime > 0 ? std::min(elapsed / aniTime, 1.0f) : 1.0f;
    // From 100 to 40, halfway through aniTime: t = 0.5, eased = 0.75, current = 100 - 60 * 0.75 =
    // 55.
    const float eased = 1 - (1 - t) * (1 - t);
    const float current = originTime + (leftTime - originTime) * eased;
    if (current != previous) {
      NotifyShowCDHUD(true, true, current, 0, {});
      previous = current;
    }
    if (t >= 1) co_return;
    co_await NextFrame();
    elapsed += platform::Clock::DeltaTime();
  }
}

// HUDBuildingHeroicManager: the manager.

void HUDBuildingHeroicManager::Init() {
  // Without this a second Init would subscribe every handler twice. Release clears the flag, so
  // the manager can be started again.
  if (m_hadInit) return;
  subscriptions.Add(MSG_BUILD_APPEARED, {this, &HUDBuildingHeroicManager::OnBuildingAppeared});
  subscriptions.Add(MSG_BUILDING_NO_BIND_DONE, {this, &HUDBuildingHeroicManager::OnBuildingDone});
  subscriptions.Add(MSG_CLICK_BUILD_NO_BIND_WHEN_IDLE, {this, &HUDBuildingHeroicManager::OnClickBuildingWhenIdle});
  subscriptions.Add(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING,
                    {this, &HUDBuildingHeroicManager::OnClickBuildingWhenBuilding});
  subscriptions.Add(MSG_BUILDING_NO_BIND, {this, &HUDBuildingHeroicManager::OnBuilding});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &HUDBuildingHeroicManager::SpriteDeadFunc});
  subscriptions.Add(MSG_START_FAST_FORWARD_BUILD_NO_BIND, {this, &HUDBuildingHeroicManager::OnFastBuilding});
  m_hadInit = true;
}

void HUDBuildingHeroicManager::Release() {
  // Subscriptions go first, so that no plot message can add a control through GetControl while the
  // loop walks the dictionary.
  subscriptions.Clear();
  for (const Ptr<HUDBuildingHeroicControl>& control : m_controlsDic.Values()) control->Release();
  m_controlsDic.Clear();
  m_hadInit = false;
}

// Makes the control on first request, so a plot's messages need no fixed order. The control keeps
// a plain pointer to this manager and must not be used after it is gone.
Ptr<HUDBuildingHeroicControl> HUDBuildingHeroicManager::GetControl(int spriteId) {
  if (const Ptr<HUDBuildingHeroicControl>* found = m_controlsDic.Find(spriteId)) return *found;
  const auto control = Make<HUDBuildingHeroicControl>();
  control->Init(spriteId, *this);
  m_controlsDic.Set(spriteId, control);
  return control;
}

void HUDBuildingHeroicManager::OnBuildingAppeared(int spriteId, bool isNewData, float buildLeftTime,
                                                  float origionLeftTime, int64_t costType, int costValue,
                                                  Action<> startCB, Action<> fastForwardCB) {
  const Ptr<HUDBuildingHeroicControl> control = GetControl(spriteId);
  // Only one plot, and only a new one, opens its panel by itself.
  if (!isNewData || SpriteId_ShowingOperatePanel != kNoSprite) {
    control->NotifyShowMarkIconHUD(true);
    return;
  }
  control->NotifyShowOperatePanelHUD(true, buildLeftTime, origionLeftTime, costType, costValue, startCB, fastForwardCB);
  // Claimed here because showing the panel leaves the slot alone. With new plots 3 and 5 appearing
  // in turn, 3 opens its panel and takes the slot, and 5 gets just its mark.
  SpriteId_ShowingOperatePanel = spriteId;
}

void HUDBuildingHeroicManager::OnClickBuildingWhenIdle(int spriteId, float buildingTime, float origionLeftTime,
                                                       int64_t costType, int costValue, Action<> startBuild,
                                                       Action<> startWithRedWorker) {
  const Ptr<HUDBuildingHeroicControl> control = GetControl(spriteId);
  if (control->ShowingOperatePanel()) {
    control->NotifyShowOperatePanelHUD(false, 0, -1, 0, 0, {}, {});
    control->NotifyShowMarkIconHUD(true);
  } else {
    control->NotifyShowOperatePanelHUD(true, buildingTime, origionLeftTime, costType, costValue, startBuild,
                                       startWithRedWorker);
    control->NotifyShowMarkIconHUD(false);
  }
}

void HUDBuildingHeroicManager::OnClickBuildingWhenBuilding(int spriteId, float buildingLeftTime,
                                                           float buildingTotleTime, bool enableStop,
                                                           Action<int> adReduceTimeCB, Action<> completeRightNow,
                                                           Action<> stopBuild, SpeedUpPayType payType) {
  const Ptr<HUDBuildingHeroicControl> control = GetControl(spriteId);
  // Both times come from the last OnBuilding, not from this message. With 200 left and 300 free
  // the building completes without a popup; LeftTime 0, as on a control that has had no update,
  // goes on to the popup.
  if (control->LeftTime != 0 && control->LeftTime <= control->FreeTime) {
    if (completeRightNow) completeRightNow();
    return;
  }
  const auto model = Make<UISpeedUpPopUpModel>();
  model->remainingTime = buildingLeftTime;
  // The share still to go, not the share done: 90 of 120 gives 0.75, and a zero total gives 0.
  model->progress = buildingTotleTime != 0 ? buildingLeftTime / buildingTotleTime : 0;
  model->obtainPath = BI::ObtainPath::新家园_建造秒时间;
  const int seconds = static_cast<int>(buildingLeftTime);
  if (payType == SpeedUpPayType::Diamond) {
    model->costType = static_cast<int64_t>(fern::PayType::DIAMOND);
    model->costValue = static_cast<float>(TimeToPrice::PriceDiamond(seconds));
  } else if (payType == SpeedUpPayType::Heroic_Gold) {
    model->costType = static_cast<int64_t>(fern::PayType::GOLD_HEROIC);
    model->costValue = static_cast<float>(TimeToPrice::PriceGold(seconds));
    // With gold as the price, the diamond price for the same seconds goes along in the disuse
    // fields.
    model->exitDisuseData = true;
    model->disuseCostType = static_cast<int64_t>(fern::PayType::DIAMOND);
    model->disuseCostValue = static_cast<float>(TimeToPrice::PriceDiamond(seconds));
  }
  const Action<> stop{this, [this, spriteId, stopBuild] {
                        if (stopBuild) stopBuild();
                        // Looked up again by id because the plot may have finished while the popup
                        // was open, which drops its control. StopBuild must come before the mark,
                        // or showingCD would swallow it.
                        const Ptr<HUDBuildingHeroicControl> again = GetControl(spriteId);
                        again->StopBuild();
                        again->NotifyShowMarkIconHUD(true);
                      }};
  model->AddButtonCB(PopUpButtonType::BUY, {this, [completeRightNow](int paid) {
                                              if (paid && completeRightNow) completeRightNow();
                                            }});
  if (enableStop) {
    model->AddButtonCB(PopUpButtonType::STOP, {this, [stop](int agreed) {
                                                 if (agreed) stop();
                                               }});
  }
  if (adReduceTimeCB) {
    // The time left when the popup opened. With 250 left and n = 300 the building completes; with
    // 900 left, adReduceTimeCB gets 300.
    const float remaining = model->remainingTime;
    model->AddButtonCB(PopUpButtonType::VIDEO, {this, [spriteId, remaining, completeRightNow, adReduceTimeCB](int n) {
                                                  Notify(MSG_HUD_NOTIFYHUD_BUILDINGTIME_REDUCE, n, spriteId);
                                                  if (remaining <= static_cast<float>(n)) {
                                                    if (completeRightNow) completeRightNow();
                                                  } else {
                                                    adReduceTimeCB(n);
                                                  }
                                                }});
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

void HUDBuildingHeroicManager::OnBuilding(int spriteId, float buildingLeftTime, float freeTime, bool showTipsMarkHUD,
                                          Action<> openTipsPanel, Action<> completeRightNowCB, SpeedUpPayType) {
  const Ptr<HUDBuildingHeroicControl> control = GetControl(spriteId);
  // Kept for OnClickBuildingWhenBuilding, which compares the two to decide whether a tap finishes
  // the building.
  control->LeftTime = buildingLeftTime;
  control->FreeTime = freeTime;
  control->NotifyShowCDHUD(true, false, buildingLeftTime, freeTime, completeRightNowCB);
  control->NotifyShowTipsMarkHUD(showTipsMarkHUD, openTipsPanel);
}

void HUDBuildingHeroicManager::OnBuildingDone(int spriteId) {
  const Ptr<HUDBuildingHeroicControl>* found = m_controlsDic.Find(spriteId);
  if (!found) return;
  // This copy keeps the control alive through Release and Remove; found points into the dictionary
  // and must not be used after the removal.
  const Ptr<HUDBuildingHeroicControl> control = *found;
  control->Release();
  m_controlsDic.Remove(spriteId);
}

// Frees the slot of a dead plot, as no new plot opens its panel by itself while the slot is held.
void HUDBuildingHeroicManager::SpriteDeadFunc(int spriteId) {
  if (spriteId == SpriteId_ShowingOperatePanel) SpriteId_ShowingOperatePanel = kNoSprite;
}

void HUDBuildingHeroicManager::OnFastBuilding(int spriteId, float originTime, float leftTime, float aniTime) {
  GetControl(spriteId)->NotifyShowFastCDHUD(originTime, leftTime, aniTime);
}

// Swaps the panel for the mark without checking that the panel was open. While a count-down shows,
// both calls are dropped.
void HUDBuildingHeroicManager::OnClickWithoutPanel(int spriteId) {
  const Ptr<HUDBuildingHeroicControl>* found = m_controlsDic.Find(spriteId);
  if (!found) return;
  (*found)->NotifyShowOperatePanelHUD(false, 0, -1, 0, 0, {}, {});
  (*found)->NotifyShowMarkIconHUD(true);
}

}  // namespace fern
