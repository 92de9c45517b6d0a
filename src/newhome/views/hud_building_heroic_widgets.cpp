/*
 * Draws the widgets over a homeland building plot: the start panel, the mark, the count-down and
 * the tips mark. Each reads its HUDModel in Refresh or on a tap, and the same field can mean
 * different things in different widgets: callback_1 starts a build from the panel but finishes it
 * for free from the count-down. Nothing here changes the build itself; taps go to the model's
 * callbacks, to the building sprite or to the HUD manager. The mark and the count-down also poll
 * in OnUpdate, because workers and adverts change without a new model.
 */
#include "newhome/views/hud_building_heroic_widgets.h"

#include <string>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ai/energy/worker_control.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "hud/core/hud_model.h"
#include "hud/hud_manager.h"
#include "newhome/hud_building_heroic_manager.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

constexpr int kActivityStamina = 1024;  // the new homeland's activity stamina, as a cost type
constexpr int kAdvertRow = 424;
constexpr float kFastScale = 1.15f;

// The cast drops the fraction, so 59.9 seconds read as 59.
std::string Clock(float seconds) {
  return TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, static_cast<int>(seconds));
}

// A missing player or worker control counts as no idle worker.
bool IdleWorker() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->workerControl && player->workerControl->HasIdleWorker();
}

// The answer comes back through the lambda, which holds a reference to a local, so a handler must
// call it before Notify returns. When nobody answers, the result stays -1; 0 already counts as a
// worker.
int BestRedWorker() {
  int worker = -1;
  Notify(MSG_GET_FAST_FORWARD_WORKER, {&GameServer::GetInstance(), [&worker](int id) { worker = id; }});
  return worker;
}

}  // namespace

// HUDBuilding_Panel_Heroic: the operate panel.

void HUDBuilding_Panel_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  CareClickObjectEvent_WhichIsNotBelongToThisHUD = true;
}

void HUDBuilding_Panel_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  // Part 0 needs three things: a cost other than activity stamina, no idle worker, and a red
  // worker to offer. The message that looks for a red worker goes out only when the first two
  // hold.
  if (model->int_1 == kActivityStamina || IdleWorker()) {
    SwitchPart(1);
  } else {
    SwitchPart(BestRedWorker() < 0 ? 1 : 0);
  }
  // Both parts get the time, whichever of them shows.
  SetTimerText(static_cast<int>(model->float_1));
  SetSendText();
}

// A start that costs energy says how much, in the form of the activity's start: "Build <energy> 10".
void HUDBuilding_Panel_Heroic::SetSendText() {
  const Ptr<HUDModel> model = HudModel();
  const std::string build = Localization::GetInstance().Format("建造普通工人按钮");
  // int_1 is the cost type and int_2 the amount; an amount of 0 leaves the plain label. Activity
  // stamina is left out because its start has a button of its own, labelled in SwitchButton_Part1.
  const bool costs = model && model->int_1 > 0 && model->int_1 != kActivityStamina && model->int_2 > 0;
  const std::string text = costs ? Format("{0} <sprite=0> {1}", build, model->int_2) : build;
  for (const char* part : {"part_0", "part_1"}) SetText(std::string(part) + "/btn_Send/Text", text);
}

void HUDBuilding_Panel_Heroic::SetTimerText(int timer) {
  for (const char* part : {"part_0", "part_1"})
    SetText(std::string(part) + "/text_Timer", Clock(static_cast<float>(timer)));
}

void HUDBuilding_Panel_Heroic::SwitchPart(int index) {
  const Ptr<HUDModel> model = HudModel();
  // Without a model the -1 hides the disuse timer and its line.
  AdjustPanel_DisuseTimer(index, model ? model->float_2 : -1);
  // An index other than 0 and 1 leaves both parts as they are.
  if (index == 1) {
    SwitchButton_Part1();
    Show("part_1");
    Hide("part_0");
  } else if (index == 0) {
    Show("part_0");
    Hide("part_1");
  }
}

void HUDBuilding_Panel_Heroic::AdjustPanel_DisuseTimer(int index, float origionTimer) {
  if (index != 0 && index != 1) return;
  const std::string part = Format("part_{0}", index);
  Show(part + "/img_Line", origionTimer > 0);
  Show(part + "/text_DisuseTimer", origionTimer > 0);
  // The text is written only while it shows, so a hidden timer keeps its old words.
  if (origionTimer > 0) SetText(part + "/text_DisuseTimer", Clock(origionTimer));
}

void HUDBuilding_Panel_Heroic::SwitchButton_Part1() {
  const Ptr<HUDModel> model = HudModel();
  // True only with a model, which is why the label below reads int_2 without another check.
  const bool activity = model && model->int_1 == kActivityStamina;
  Show("part_1/btn_SendActivity", activity);
  Show("part_1/btn_Send", !activity);
  if (activity) {
    SetText("part_1/btn_SendActivity/Text",
            Format("{0} <sprite=0> {1}", Localization::GetInstance().Format("建造普通工人按钮"), model->int_2));
  }
}

void HUDBuilding_Panel_Heroic::RefreshLocalization() {
  for (const char* part : {"part_0", "part_1"}) {
    SetLocalized(std::string(part) + "/text_Desc", "建造2HUD标题");
  }
  // This label joins a translated word and a number, so it is built again instead of being set by
  // key.
  SetSendText();
  SetLocalized("part_0/btn_Done/Text", "建造红色工人按钮");
}

void HUDBuilding_Panel_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  // The three start buttons share callback_1, since only one of them is meant for the current part
  // and cost; the red worker's button runs callback_2.
  if (Tapped(go, "part_0/btn_Send") || Tapped(go, "part_1/btn_Send") || Tapped(go, "part_1/btn_SendActivity")) {
    OnClickSendBtn();
  } else if (Tapped(go, "part_0/btn_Done")) {
    OnClickDoneBtn();
  }
}

void HUDBuilding_Panel_Heroic::OnClickSendBtn() {
  const Ptr<HUDModel> model = HudModel();
  if (model && model->callback_1) model->callback_1();
}

void HUDBuilding_Panel_Heroic::OnClickDoneBtn() {
  const Ptr<HUDModel> model = HudModel();
  if (model && model->callback_2) model->callback_2();
}

void HUDBuilding_Panel_Heroic::OnClickObjectWhichIsNotBelongToThisHUD() {
  const Ptr<HUDModel> model = HudModel();
  const Ptr<HUDBuildingHeroicManager>& buildings = HUDManager::GetInstance().HUDBuildingManager_Heroic;
  if (model && buildings) buildings->OnClickWithoutPanel(model->spriteID);
}

// HUDBuilding_MarkIcon_Heroic: the mark.

void HUDBuilding_MarkIcon_Heroic::OnUpdate() {
  bool redWorker = false;
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    // The cheap checks come first, as this runs on every update: the search for a red worker is
    // sent only in the heroic state and with a current worker count below 1.
    redWorker = player && player->workerControl && player->workerControl->CurWorkerCount() < 1;
    if (redWorker) redWorker = BestRedWorker() >= 0;
  }
  switchIcon(redWorker);
}

void HUDBuilding_MarkIcon_Heroic::switchIcon(bool showRedWorker) {
  // Exactly one of the two sprites is on after each call.
  Show("sprite_RedWorker", showRedWorker);
  Show("sprite_RedPoint", !showRedWorker);
}

// The mark stands over its building and covers it, so a tap on the mark is a tap on the building: it opens the panel
// again once the player has closed it.
void HUDBuilding_MarkIcon_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!model || !sprites) return;
  if (const Ptr<BaseSprite> building = sprites->GetSprite(model->spriteID)) building->OnClick();
}

// The count-down.

void HUDBuilding_CD_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  // The scales are taken before any fast build enlarges them. SetFastBuildShow multiplies these
  // stored values and not the current ones, so two fast refreshes from a scale of 1 give 1.15 both
  // times and not 1.3225.
  if (const Ref<Node> text = TryChild("text_Timer")) timerScale = text->LocalScale();
  if (const Ref<Node> background = TryChild("sprite_TimerBg")) backgroundScale = background->LocalScale();
  m_adID = BaseSetting(kAdvertRow, 0);
  SetADSpriteShow(false);
  // These handlers are bound to this object; OnDestroy clears them.
  subscriptions.Add(MSG_AD_READY, {this, &HUDBuilding_CD_Heroic::OnAdReadyFunc});
  subscriptions.Add(MSG_AD_NOT_READY, {this, &HUDBuilding_CD_Heroic::OnAdNotReadyFunc});
  subscriptions.Add(MSG_GAME_PAUSE, {this, &HUDBuilding_CD_Heroic::ShowPaused});
}

// The build waits while the map is paused, as it is under any window: the clock says so.
void HUDBuilding_CD_Heroic::ShowPaused(bool paused) {
  Show("HUDClock", !paused);
  Show("img_Paused", paused);
}

void HUDBuilding_CD_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  SetText("text_Timer", Clock(model->float_1));
  // float_2 is the limit for the free finish, itself included: with a limit of 30 the button is
  // hidden at 31 and shown at 30.
  Show("btn_Free", model->float_1 <= model->float_2);
  SetFastBuildShow(model->bool_1);
}

// Runs on every refresh and sets colour, scales and speed in both cases, so a build that is no
// longer fast gets its normal look back.
void HUDBuilding_CD_Heroic::SetFastBuildShow(bool isFastBuild) {
  if (const Ref<Node> text = TryChild("text_Timer")) {
    if (const Ref<platform::WorldText> label = text->GetComponent<platform::WorldText>()) {
      label->color = isFastBuild ? Color(0.36f, 0.86f, 0.29f, 1) : Color(1, 1, 1, 1);
    }
    text->SetLocalScale(isFastBuild ? timerScale * kFastScale : timerScale);
  }
  if (const Ref<Node> background = TryChild("sprite_TimerBg")) {
    background->SetLocalScale(isFastBuild ? backgroundScale * kFastScale : backgroundScale);
  }
  if (const Ref<Node> clock = TryChild("HUDClock")) {
    if (const Ref<platform::ClipPlayer> spin = clock->GetComponent<platform::ClipPlayer>()) {
      spin->SetSpeed(isFastBuild ? 8.0f : 1.0f);
    }
  }
}

// The button's active flag, set in Refresh, is the only record of whether the free finish is on
// offer; the advert sprite gives way to it.
bool HUDBuilding_CD_Heroic::FreeShown() const {
  const Ref<Node> free = TryChild("btn_Free");
  return free && free->ActiveSelf();
}

void HUDBuilding_CD_Heroic::SetADSpriteShow(bool shown) { Show("sprite_AD", shown); }

void HUDBuilding_CD_Heroic::OnUpdate() {
  // Adds up frame times so that the advert is asked about at most once a second. The remainder is
  // dropped: 0.98 plus 0.03 passes 1 and starts again from 0.
  _timer += platform::Clock::DeltaTime();
  if (_timer < 1) return;
  _timer = 0;
  SetADSpriteShow(AdSystem::GetInstance().AdIsReady(m_adID, true) && !FreeShown());
}

void HUDBuilding_CD_Heroic::OnAdReadyFunc(int adID) { SetADSpriteShow(adID == m_adID && !FreeShown()); }

void HUDBuilding_CD_Heroic::OnAdNotReadyFunc() { SetADSpriteShow(false); }

void HUDBuilding_CD_Heroic::RefreshLocalization() { SetLocalized("btn_Free/text_Desc", "建造免费按钮"); }

void HUDBuilding_CD_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (model && Tapped(go, "btn_Free") && model->callback_1) model->callback_1();
}

void HUDBuilding_CD_Heroic::OnDestroy() {
  HUDViewBase::OnDestroy();
  subscriptions.Clear();
}

// HUDBuilding_TipsMark_Heroic: the tips mark.

void HUDBuilding_TipsMark_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  // The pulse is played on each refresh, and a mark without the node or the clip player is simply
  // left still.
  HUDViewBase::Refresh(newModel);
  if (const Ref<Node> mark = TryChild("btn_TipsMark")) {
    if (const Ref<platform::ClipPlayer> pulse = mark->GetComponent<platform::ClipPlayer>()) pulse->Play();
  }
}

void HUDBuilding_TipsMark_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (model && Tapped(go, "btn_TipsMark") && model->callback_1) model->callback_1();
}

}  // namespace fern
