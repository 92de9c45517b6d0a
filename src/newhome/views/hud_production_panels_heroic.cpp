/*
 * Turns a HUD model into what the panels over crops, miracles and trees show, and turns taps on
 * their buttons into the model's callback_1. A Refresh hands the new model to HUDViewBase first,
 * then reads it back through HudModel() and stops if there is none. The model's fields are
 * generic, so int_1 or float_1 can mean something else from one panel to the next. Between
 * refreshes the crops panel follows MSG_CROP_PRODUCING while it shows, and the felling count-down
 * polls the advert system in OnUpdate.
 */
#include "newhome/views/hud_production_panels_heroic.h"

#include <string>

#include "activitylevel/activity_worker_physical_control.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "core/time/time_to_price.h"
#include "hud/core/hud_model.h"
#include "hud/hud_manager.h"
#include "newhome/hud_felling_heroic_manager.h"
#include "newhome/views/hud_icon_mark_heroic.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "shop/pay_type.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"
#include "ui/messages.h"
#include "ui/widgets/quality_system.h"

namespace fern {

namespace {

// A stamina kind that is not a coin: StaminaOf reads it from its own store, and WriteButton gives
// it a label node of its own.
constexpr int kActivityStamina = 1024;
// The base setting from which the felling count-down reads its advert id, once, in Init.
constexpr int kAdvertRow = 424;
constexpr char kSliderPath[] = "HUD_Slider_Heroic/sprite_Slider";

// The stamina of a kind: the workers' and the activity's are kept by their own stores, not with the coins.
int StaminaOf(const Player& player, int kind) {
  // The two kinds with their own stores must be tested before the coins, or they would be looked
  // up as coin kinds. A store that is absent counts as 0 held.
  if (kind == GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE) {
    return player.workerPhysicalControl ? player.workerPhysicalControl->_WorkerPhysical() : 0;
  }
  if (kind == kActivityStamina) {
    return player.activityWorkerPhysicalControl ? player.activityWorkerPhysicalControl->_WorkerPhysical() : 0;
  }
  // A kind of 0 or less is never looked up and counts as nothing held.
  return player.coin && kind > 0 ? player.coin->CoinValue(kind) : 0;
}

std::string Clock(float seconds) {
  // The cast drops the fraction, so 59.9 seconds are written as 59.
  return TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, static_cast<int>(seconds));
}

std::string NameOf(int articleId) {
  return Localization::GetInstance().Format(QualitySystem::GetInstance().GetSpriteNameKey(articleId));
}

void LoadIcon(const Ref<platform::Node>& icon, int articleId, Vec3 at, int order) {
  if (!icon) return;
  // The node returns to its local origin on each load, so a caller that wants it elsewhere, as
  // SetIcons does, must move it after this call.
  icon->SetLocalPosition(Vec3(0));
  SpriteAssetLoader_InWorld::LoadSpriteAsset(articleId, icon->GetComponent<platform::SpriteRenderer>(), at, {55, 55},
                                             "HUDLayer", order);
}

}  // namespace

// HUDCropsPanel_Heroic: the crops panel.

void HUDCropsPanel_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  // Goes with OnClickObjectWhichIsNotBelongToThisHUD below, through which a tap elsewhere hides
  // the panel.
  CareClickObjectEvent_WhichIsNotBelongToThisHUD = true;
}

void HUDCropsPanel_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  SetText("text_Timer", Clock(model->float_1));
  RefreshIcon(model->int_1);
  ApplySlider();
}

// Runs on Refresh and again on each tick of this crop. The counts come from the model's
// progressArgs, not from the harvest counts that the message carries, which CropProducing leaves
// unnamed.
void HUDCropsPanel_Heroic::ApplySlider() {
  const Ptr<HUDModel> model = HudModel();
  const Ref<Node> bar = TryChild(kSliderPath);
  if (!model || !bar) return;
  if (const Ref<HUDSlider_Cell> cells = bar->GetComponent<HUDSlider_Cell>()) {
    cells->SetProgress(model->progressArgs.totalNum, model->progressArgs.currentNum);
  }
}

void HUDCropsPanel_Heroic::RefreshIcon(int articleId) {
  // An id below 1 leaves the icon and name as they were, and the id already shown is not loaded
  // again.
  if (articleId < 1 || articleId == m_articleId) return;
  LoadIcon(TryChild("sprite_Icon"), articleId, {-0.789f, 1.174f, 0}, 14);
  m_articleId = articleId;
  Show("sprite_Icon");
  SetText("text_Desc", NameOf(articleId));
}

void HUDCropsPanel_Heroic::OnEnterShowingStatusFormHide() {
  // A second entry without a hide between must not subscribe again, or each tick would be handled
  // twice.
  if (!producing.Empty()) return;
  producing.Add(MSG_CROP_PRODUCING, {this, &HUDCropsPanel_Heroic::CropProducing});
}

void HUDCropsPanel_Heroic::OnHide() {
  HUDViewBase::OnHide();
  // Emptying the set also lets the next showing subscribe, since that adds to an empty set only.
  producing.Clear();
}

void HUDCropsPanel_Heroic::CropProducing(int spriteId, int, int, float producingLeftTime, float producingTotleTime,
                                         Action<>) {
  const Ptr<HUDModel> model = HudModel();
  // The message carries a sprite's id, and a tick for another crop must not overwrite this panel's
  // clock.
  if (!model || spriteId != model->spriteID) return;
  SetText("text_Timer", Clock(producingLeftTime));
  ApplySlider();
  // Kept for OnClick, which prices and describes the speed-up from the latest tick rather than
  // from the model.
  m_producingLeftTime = producingLeftTime;
  // The share still to grow, not the share done: 30 seconds left of 120 give 0.25, and it falls
  // towards 0. A total of 0 gives 0 instead of a division by zero.
  m_progress = producingTotleTime != 0 ? producingLeftTime / producingTotleTime : 0;
}

void HUDCropsPanel_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  const auto popup = Make<UISpeedUpPopUpModel>();
  popup->costType = static_cast<int64_t>(PayType::DIAMOND);
  // The price is worked out from whole seconds: 90.7 left is priced as 90.
  popup->costValue = static_cast<float>(TimeToPrice::PriceDiamond(static_cast<int>(m_producingLeftTime)));
  popup->remainingTime = m_producingLeftTime;
  popup->progress = m_progress;
  popup->obtainPath = BI::ObtainPath::农作物秒收取时间;
  // The action is copied out of the model, so the popup finishes the crop it was opened for even
  // if the panel is given another model meanwhile.
  const Action<> finish = model ? model->callback_1 : Action<>();
  // Growing is finished only when the popup reports a non-zero result.
  popup->AddButtonCB(PopUpButtonType::BUY, {this, [finish](int paid) {
                                              if (paid && finish) finish();
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void HUDCropsPanel_Heroic::OnClickObjectWhichIsNotBelongToThisHUD() { OnHide(); }

void HUDCropsPanel_Heroic::RefreshLocalization() { SetLocalized("btn_Harvest/text_Desc", "农作物收割按钮"); }

// HUDCollectPanel_Heroic: the collect panel.

void HUDCollectPanel_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  SetText("btn_Collect/text_Count", Format("{0}", model->int_1));
  // The game state picks which of the two energy marks stands beside the price, so exactly one of
  // them is asked to show.
  const bool home = GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE;
  Show("btn_Collect/sprite_NormalPhysical", home);
  Show("btn_Collect/sprite_ActivityPhysical", !home);
  SetIcons(model->int_2, model->int_3);
}

// An id below 1 means an empty slot. Two articles stand side by side at x -0.45 and 0.45; a single
// one is centred whichever slot it came in. With ids 0 and 7, slot 0 is hidden and slot 1 sits at
// x 0.
void HUDCollectPanel_Heroic::SetIcons(int articleID_0, int articleID_1) {
  const int ids[] = {articleID_0, articleID_1};
  const bool both = articleID_0 >= 1 && articleID_1 >= 1;
  for (int i = 0; i < 2; ++i) {
    const std::string path = Format("sprite_Icon_{0}", i);
    const Ref<Node> icon = TryChild(path);
    if (!icon) continue;
    if (ids[i] < 1) {
      Hide(path);
      continue;
    }
    LoadIcon(icon, ids[i], Vec3(0), OrderInLayer);
    Show(path);
    // Must follow LoadIcon, which puts the node back to its origin.
    icon->SetLocalPosition(both ? Vec3(i == 0 ? -0.45f : 0.45f, 1.27f, 0) : Vec3(0, 1.27f, 0));
  }
}

void HUDCollectPanel_Heroic::RefreshLocalization() {
  SetLocalized("text_Title", "奇迹收取HUD标题");
  SetLocalized("btn_Collect/text_Desc", "奇迹收取HUD标题");
}

void HUDCollectPanel_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (model && Tapped(go, "btn_Collect") && model->callback_1) model->callback_1();
}

// HUD_Felling_Preview_Heroic: the felling preview.

void HUD_Felling_Preview_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  const Ref<Node> bar = TryChild(kSliderPath);
  if (!model || !bar) return;
  if (const Ref<HUDSlider_Cell> cells = bar->GetComponent<HUDSlider_Cell>()) {
    cells->SetProgress(model->progressArgs.totalNum, model->progressArgs.currentNum);
  }
}

// HUD_Felling_Panel_Heroic: the felling panel.

void HUD_Felling_Panel_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  CareClickObjectEvent_WhichIsNotBelongToThisHUD = true;
}

// Here int_1 is the price, int_2 the product, int_3 the kind of stamina, and bool_1 chooses
// between the background with a timer and the one without.
void HUD_Felling_Panel_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  if (const Ref<Node> bar = TryChild(kSliderPath)) {
    if (const Ref<HUDSlider_Cell> cells = bar->GetComponent<HUDSlider_Cell>()) {
      cells->SetProgress(model->progressArgs.totalNum, model->progressArgs.currentNum);
    }
  }
  Show("sprite_Bg_0", model->bool_1);
  Show("sprite_Bg_1", !model->bool_1);
  // A negative id means that there is no product to show.
  if (model->int_2 < 0) {
    Hide("sprite_Icon");
  } else {
    LoadIcon(TryChild("sprite_Icon"), model->int_2, {-0.773f, 1.243f, 0}, 15);
    Show("sprite_Icon");
  }
  // The clock belongs to sprite_Bg_0, so it is written only when that background shows.
  if (model->bool_1) SetText("sprite_Bg_0/Timer/text_Timer", Clock(model->float_1));
  WriteButton(true);
}

// Writes the button's caption with its price. With markShortage the price is coloured when the
// player holds less than it: a cost of 30 is marked at 29 held and plain at 30. Without it the
// player's stores are not read. With no model both cost and kind are 0.
void HUD_Felling_Panel_Heroic::WriteButton(bool markShortage) {
  const Ptr<HUDModel> model = HudModel();
  const int cost = model ? model->int_1 : 0;
  const int kind = model ? model->int_3 : 0;
  std::string amount = Format("{0}", cost);
  if (markShortage && model) {
    const Ptr<Player>& player = GameServer::GetInstance().player;
    // With no player nothing is held, so any positive cost is marked.
    const int held = player ? StaminaOf(*player, kind) : 0;
    if (held < cost) amount = Format("<color=#D0603E>{0}</color>", cost);
  }
  const std::string text = Format("{0} <sprite=0> {1}", Localization::GetInstance().Format("砍伐按钮"), amount);
  // The caption has two nodes, one for the activity's stamina and one for the rest; the text goes
  // to the one that shows.
  const bool activity = kind == kActivityStamina;
  Show("btn_Harvest/text_Desc_1", activity);
  Show("btn_Harvest/text_Desc", !activity);
  SetText(activity ? "btn_Harvest/text_Desc_1" : "btn_Harvest/text_Desc", text);
}

void HUD_Felling_Panel_Heroic::RefreshLocalization() {
  SetLocalized("sprite_Bg_0/text_Desc", "砍伐HUD标题");
  SetLocalized("sprite_Bg_1/text_Desc", "砍伐HUD标题");
  WriteButton(false);
}

void HUD_Felling_Panel_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (model && Tapped(go, "btn_Harvest") && model->callback_1) model->callback_1();
}

void HUD_Felling_Panel_Heroic::OnClickObjectWhichIsNotBelongToThisHUD() {
  const Ptr<HUDModel> model = HudModel();
  // Unlike the crops panel, this one does not hide itself: the felling manager is told which
  // tree's panel was clicked away from.
  const Ptr<HUDFellingHeroicManager>& trees = HUDManager::GetInstance().HUDFellingManager_Heroic;
  if (model && trees) trees->OnClickWithoutPanel(model->spriteID);
}

// The felling count-down.

void HUD_Felling_CD_Heroic::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_adID = BaseSetting(kAdvertRow, 0);
  // Both start hidden: Refresh decides about the free button, and the advert messages or the poll
  // in OnUpdate about the mark.
  Hide("sprite_AD");
  Hide("btn_Free");
  subscriptions.Add(MSG_AD_READY, {this, &HUD_Felling_CD_Heroic::OnAdReady});
  subscriptions.Add(MSG_AD_NOT_READY, {this, &HUD_Felling_CD_Heroic::OnAdNotReady});
  subscriptions.Add(MSG_GAME_PAUSE, {this, &HUD_Felling_CD_Heroic::ShowPaused});
}

// The felling waits while the map is paused, as it is under any window: the clock says so.
void HUD_Felling_CD_Heroic::ShowPaused(bool paused) {
  Show("Timer/img_Clock", !paused);
  Show("Timer/img_Paused", paused);
}

void HUD_Felling_CD_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  Show("Timer", model->bool_1);
  SetText("Timer/text_Timer", Clock(model->float_1));
  // float_2 is the time left at which finishing becomes free. If it is 300, the button is hidden
  // at 301 seconds and shows from 300 down.
  Show("btn_Free", model->bool_1 && model->float_1 <= model->float_2);
}

// The opposite of Refresh's test for the free button: while the felling runs, the advert is
// offered above float_2 and the free finish at or below it. Without a model, the button's own
// visibility stands in for that test.
bool HUD_Felling_CD_Heroic::AdvertMayShow() const {
  const Ptr<HUDModel> model = HudModel();
  if (!model) {
    const Ref<Node> free = TryChild("btn_Free");
    return !free || !free->ActiveSelf();
  }
  return model->bool_1 && model->float_1 > model->float_2;
}

void HUD_Felling_CD_Heroic::OnAdReady(int adID) { Show("sprite_AD", adID == m_adID && AdvertMayShow()); }

// The message names no advert, so the mark goes at once; the next poll brings it back if this
// panel's own advert is ready.
void HUD_Felling_CD_Heroic::OnAdNotReady() { Hide("sprite_AD"); }

// Asks about once a second rather than every frame. The poll also takes the mark down after
// float_1 has sunk to float_2, which Refresh does not do itself.
void HUD_Felling_CD_Heroic::OnUpdate() {
  _timer += platform::Clock::DeltaTime();
  if (_timer < 1) return;
  _timer = 0;
  Show("sprite_AD", AdSystem::GetInstance().AdIsReady(m_adID, true) && AdvertMayShow());
}

void HUD_Felling_CD_Heroic::RefreshLocalization() { SetLocalized("btn_Free/text_Desc", "按钮免费"); }

void HUD_Felling_CD_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (model && Tapped(go, "btn_Free") && model->callback_1) model->callback_1();
}

}  // namespace fern
