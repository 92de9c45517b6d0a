/*
 * Shows a preview, panel, count-down or spine animation over each tree as the tree's messages
 * arrive. The manager keeps one control per sprite id, from its first use until the sprite dies or
 * the manager is released. The control remembers the last cut counts and times, because a later
 * tap can come without them. Each count-down update refreshes the figures that a tap then uses to
 * finish the felling at once or to price the speed-up popup.
 */
#include "newhome/hud_felling_heroic_manager.h"

#include "ads_analytics/obtain_path.h"
#include "articles/work/messages.h"
#include "core/time/time_to_price.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "newhome/messages.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "shop/pay_type.h"
#include "ui/messages.h"

namespace fern {

namespace {

void HideOnTree(int spriteId, HUDType type) { HUDManager::GetInstance().HideHUDView(spriteId, type); }

}  // namespace

// One tree's widgets.

void HUDFellingHeroicControl::ShowPreviewHUD(bool show, bool, int leftFellTimes, int totleFellTimes) {
  // Stored before the test below, so that ShowPreviewHUD(bool) has the counts later even if
  // nothing is sent now. With 3 of 3 cuts left the preview stays away unless
  // m_showPreHUDWhenNotFellOnce is set; with 2 of 3 it is sent.
  if (show) {
    m_leftFellTimes = leftFellTimes;
    m_totleFellTimes = totleFellTimes;
  }
  if (leftFellTimes >= totleFellTimes && !m_showPreHUDWhenNotFellOnce) return;
  Notify(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, show, m_spriteId, leftFellTimes, totleFellTimes);
}

// Repeats the preview from the stored counts. A hide is sent whatever they are, while a show obeys
// the same rule as the longer form.
void HUDFellingHeroicControl::ShowPreviewHUD(bool show) {
  if (!show || m_leftFellTimes < m_totleFellTimes || m_showPreHUDWhenNotFellOnce) {
    Notify(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC, show, m_spriteId, m_leftFellTimes, m_totleFellTimes);
  }
}

void HUDFellingHeroicControl::ShowPanelHUD(int leftFellTimes, int totleFellTimes, int64_t physicalType,
                                           int needPhysicalValue, int articleId, bool showLeftTime,
                                           float leftTimeOfFell, const Action<>& startFellCB) {
  ShowingOperatePanel = true;
  m_leftFellTimes = leftFellTimes;
  m_totleFellTimes = totleFellTimes;
  Notify(MSG_HUD_NOTIFYHUD_FELL_PANEL_HEROIC, true, m_spriteId, leftFellTimes, totleFellTimes,
         std::pair<int64_t, int>(physicalType, needPhysicalValue), articleId, showLeftTime, leftTimeOfFell,
         startFellCB);
}

void HUDFellingHeroicControl::HidePanelHUD() {
  ShowingOperatePanel = false;
  Notify(MSG_HUD_NOTIFYHUD_FELL_PANEL_HEROIC, false, m_spriteId, 1, 1, std::pair<int64_t, int>(0, 0), 0, false, 0.0f,
         Action<>());
}

void HUDFellingHeroicControl::ShowCDHUD(bool show, bool showLeftTime, float freeTime, float leftTimeOfFell,
                                        float totleTimeFell, const Action<>& completeRightNowCB) {
  // The panel carries the callback that starts a felling, so it closes once one is running; later
  // updates only send the hide again.
  if (show) HidePanelHUD();
  Notify(MSG_HUD_NOTIFYHUD_FELL_CD_HEROIC, show, m_spriteId, showLeftTime, freeTime, leftTimeOfFell,
         completeRightNowCB);
  // Kept for the next tap: the free check reads m_leftTimeOfFell and the popup reads
  // m_leftTimeFell, both set from the same value. FelledDone passes zeros, which clears them.
  m_freeTime = freeTime;
  m_leftTimeOfFell = leftTimeOfFell;
  m_leftTimeFell = leftTimeOfFell;
  // The share still to go: 30 of 120 gives 0.25, and a zero total gives 0 instead of a division by
  // zero.
  m_progress = totleTimeFell != 0 ? leftTimeOfFell / totleTimeFell : 0;
}

void HUDFellingHeroicControl::ShowIconMarkHUD(bool, int iconArticleId, const Action<>& harvestProductsCB) {
  Notify(MSG_HUD_NOTIFYHUD_FELL_DONE_HEROIC, m_spriteId, iconArticleId, harvestProductsCB);
}

void HUDFellingHeroicControl::ShowSpineAniHud(const std::string& spineName, const std::string& actionName) {
  Notify(MSG_HUD_NOTIFYHUD_SPINE_ACT, m_spriteId, true, spineName, actionName);
}

void HUDFellingHeroicControl::HideSpineAniHud() {
  Notify(MSG_HUD_NOTIFYHUD_SPINE_ACT, m_spriteId, false, std::string(), std::string());
}

void HUDFellingHeroicControl::OnClickWhenFelling(const Action<int>& adReduceTimeCB, const Action<>& completeRightNowCB,
                                                 bool enableStop, const Action<>& stopCB) {
  // With 300 free and 120 left, the felling completes without a popup. A free time of 0 leads to
  // the popup however little time is left.
  if (m_freeTime != 0 && m_freeTime >= m_leftTimeOfFell) {
    if (completeRightNowCB) completeRightNowCB();
    HideOnTree(m_spriteId, HUDType::FellingCD_Heroic);
    return;
  }
  ShowSpeedUpView(adReduceTimeCB, completeRightNowCB, enableStop, stopCB);
}

void HUDFellingHeroicControl::ShowSpeedUpView(const Action<int>& adReduceTimeCB, const Action<>& completeRightNowCB,
                                              bool enableStop, const Action<>& stopCB) {
  const auto model = Make<UISpeedUpPopUpModel>();
  model->costType = static_cast<int64_t>(fern::PayType::DIAMOND);
  // Priced on whole seconds as of the last count-down update, so 59.9 counts as 59.
  model->costValue = static_cast<float>(TimeToPrice::PriceDiamond(static_cast<int>(m_leftTimeFell)));
  model->remainingTime = m_leftTimeFell;
  model->progress = m_progress;
  model->obtainPath = BI::ObtainPath::新家园_砍伐秒时间;
  // Copied so that the buttons need not read the control's fields: the tree can die and its
  // control be dropped from the manager while the popup is open.
  const int tree = m_spriteId;
  model->AddButtonCB(PopUpButtonType::BUY, {this, [tree, completeRightNowCB](int paid) {
                                              if (paid && completeRightNowCB) completeRightNowCB();
                                              HideOnTree(tree, HUDType::FellingCD_Heroic);
                                            }});
  if (enableStop) {
    model->AddButtonCB(PopUpButtonType::STOP, {this, [tree, stopCB](int agreed) {
                                                 if (!agreed) return;
                                                 if (stopCB) stopCB();
                                                 HideOnTree(tree, HUDType::FellingCD_Heroic);
                                                 // StartToFell put the animation up and FelledDone
                                                 // takes it down; a stop clears it here without
                                                 // waiting for that message.
                                                 HideOnTree(tree, HUDType::SpineAct);
                                               }});
  }
  if (adReduceTimeCB) {
    // Fixed when the popup opens. If n covers it the felling completes; with 600 left and n = 300,
    // adReduceTimeCB gets 300.
    const float remaining = model->remainingTime;
    model->AddButtonCB(PopUpButtonType::VIDEO, {this, [tree, remaining, completeRightNowCB, adReduceTimeCB](int n) {
                                                  Notify(MSG_HUD_NOTIFYHUD_BUILDINGTIME_REDUCE, n, tree);
                                                  if (remaining <= static_cast<float>(n)) {
                                                    if (completeRightNowCB) completeRightNowCB();
                                                  } else {
                                                    adReduceTimeCB(n);
                                                  }
                                                }});
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, model);
}

// HUDFellingHeroicManager: the manager.

void HUDFellingHeroicManager::Init() {
  // Keeps a second call from subscribing each handler twice; Release clears the flag, so Init
  // works again afterwards.
  if (m_hadInit) return;
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &HUDFellingHeroicManager::SpriteDeadFunc});
  subscriptions.Add(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, {this, &HUDFellingHeroicManager::EnterWaitingForFellStatus});
  subscriptions.Add(MSG_LOP_CLICK_WHEN_LOPPING, {this, &HUDFellingHeroicManager::OnClickWhenFelling});
  subscriptions.Add(MSG_LOP_ENTER_LOPPING_DONE_STATUS, {this, &HUDFellingHeroicManager::FelledDone});
  subscriptions.Add(MSG_LOP_ENTER_LOPPING_STATUS, {this, &HUDFellingHeroicManager::StartToFell});
  subscriptions.Add(MSG_LOP_CLICK_WHEN_WAITTING_TO_LOP, {this, &HUDFellingHeroicManager::OnClickWhenIdle});
  subscriptions.Add(MSG_LOP_DOING, {this, &HUDFellingHeroicManager::Felling});
  m_hadInit = true;
}

void HUDFellingHeroicManager::Release() {
  // Dropped first, so that no tree message can add a control while the loop runs.
  subscriptions.Clear();
  for (const Ptr<HUDFellingHeroicControl>& control : m_fellingControlsDic.Values()) control->Release();
  m_fellingControlsDic.Clear();
  m_hadInit = false;
}

// Adds a control on first request, with counts of 0 and no panel open, so a tree's messages need
// no fixed order.
Ptr<HUDFellingHeroicControl> HUDFellingHeroicManager::GetFellingControl(int spriteId) {
  if (const Ptr<HUDFellingHeroicControl>* found = m_fellingControlsDic.Find(spriteId)) return *found;
  return m_fellingControlsDic.Set(spriteId, Make<HUDFellingHeroicControl>(spriteId));
}

// Dropping the control forgets its counts and times, so a later message with the same id starts
// from fresh ones.
void HUDFellingHeroicManager::SpriteDeadFunc(int spriteId) { m_fellingControlsDic.Remove(spriteId); }

void HUDFellingHeroicManager::EnterWaitingForFellStatus(int spriteId, bool, int leftFellTimes, int totleFellTimes,
                                                        bool isShowHudWhenEqualTotal) {
  const Ptr<HUDFellingHeroicControl> control = GetFellingControl(spriteId);
  // Set before the call below, which reads it to decide about a tree with all its cuts left.
  control->m_showPreHUDWhenNotFellOnce = isShowHudWhenEqualTotal;
  control->ShowPreviewHUD(true, false, leftFellTimes, totleFellTimes);
}

void HUDFellingHeroicManager::OnClickWhenIdle(int spriteId, int leftFellTimes, int totleFellTimes, bool,
                                              std::pair<int64_t, int> physical, int articleId, bool showLeftTime,
                                              float leftTimeOfFell, Action<> startFellCB) {
  const Ptr<HUDFellingHeroicControl> control = GetFellingControl(spriteId);
  // A tap switches between panel and preview. ShowPanelHUD stores the new counts first, so the
  // preview's hide notice carries them too.
  if (control->ShowingOperatePanel) {
    control->HidePanelHUD();
    control->ShowPreviewHUD(true);
  } else {
    control->ShowPanelHUD(leftFellTimes, totleFellTimes, physical.first, physical.second, articleId, showLeftTime,
                          leftTimeOfFell, startFellCB);
    control->ShowPreviewHUD(false);
  }
}

void HUDFellingHeroicManager::StartToFell(int spriteId, bool, bool, float, Action<>, std::string spineName,
                                          std::string actionName) {
  // Brings up just the animation; the time and callback in this message are not used, as the
  // count-down comes with Felling.
  GetFellingControl(spriteId)->ShowSpineAniHud(spineName, actionName);
  Notify(MSG_HUD_START_FELL);
}

void HUDFellingHeroicManager::Felling(int spriteId, bool showLeftTime, float freeTime, float leftTimeOfFell,
                                      float totleTimeFell, Action<> completeRightNowCB) {
  GetFellingControl(spriteId)->ShowCDHUD(true, showLeftTime, freeTime, leftTimeOfFell, totleTimeFell,
                                         completeRightNowCB);
}

void HUDFellingHeroicManager::FelledDone(int spriteId, bool) {
  const Ptr<HUDFellingHeroicControl> control = GetFellingControl(spriteId);
  control->HideSpineAniHud();
  // The zeros also reset the stored times, so a late tap cannot take the free path on old figures.
  control->ShowCDHUD(false, false, 0, 0, 0, {});
}

void HUDFellingHeroicManager::OnClickWhenFelling(int spriteId, bool enableStop, Action<int> adReduceTimeCB,
                                                 Action<> completeRightNowCB, Action<> stopCB) {
  GetFellingControl(spriteId)->OnClickWhenFelling(adReduceTimeCB, completeRightNowCB, enableStop, stopCB);
}

void HUDFellingHeroicManager::OnClickWithoutPanel(int spriteId) {
  // Find rather than GetFellingControl, so that a tap elsewhere does not create a control for an
  // id that has none.
  const Ptr<HUDFellingHeroicControl>* found = m_fellingControlsDic.Find(spriteId);
  if (!found) return;
  (*found)->HidePanelHUD();
  (*found)->ShowPreviewHUD(true);
}

}  // namespace fern
