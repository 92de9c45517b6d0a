/*
 * Runs an activity's main screen in two layouts that share one base view and one presenter. The
 * base view binds the common buttons by the paths in its layout and calls BindOwnButtons,
 * ShowOwnButtons and HideOwnButtons for what a layout has of its own. On opening it instantiates
 * the current activity's progress widget, subscribes to messages and brings each mark up to date;
 * OnHide destroys the widget and drops those subscriptions. The presenter answers clicks, works
 * out the red points and, on the level layout, times the invitation hints. Red-point controls that
 * a layout does not create stay null, and the presenter's methods for them then do nothing.
 */
#include "activitylevel/views/ui_activity_main_view.h"

#include <algorithm>
#include <cmath>

#include "account/messages.h"
#include "account/views/ui_head_icon_part_view.h"
#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/views/activity_order_main_view_btn.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "checkin_mail/mail_system_control.h"
#include "checkin_mail/messages.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "illustration/messages.h"
#include "illustration/ui_illustration_view_helper.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "packs/activity_shop_messages.h"
#include "packs/activity_shop_proxy.h"
#include "packs/views/ui_activity_physical_shop_button_control.h"
#include "packs/views/ui_discount_shop_view.h"
#include "packs/views/ui_mystery_jar_view.h"
#include "packs/views/ui_permanent_three_pack_button_control.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "progression/level_control.h"
#include "shop/messages.h"
#include "shop/shop_tab_type.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/views/ui_shop_model_new.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_main_right_btn_msg_control.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/redpoint_helper.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Node;

constexpr int kLockedSound = 9;
constexpr int kUnlockedSound = 8;
constexpr int64_t kClover = 1031;
constexpr float kShakeSeconds = 1;
constexpr int kTaskTarget = OperationalActivities::LEVEL_TASK_COUNT;
// With these values the tip appears at count 180, goes at 186 and the count returns to 0 in place
// of 187, so the tip stands for 6 seconds in each cycle.
constexpr int kInviteCycle = 187;  // seconds
constexpr int kInviteTipShown = 180;
constexpr int kInviteTipHidden = 186;
constexpr char kInvite[] = "Panel/RightDown/Invite/btn_Invite";

OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

UIManager& Views() { return UIManager::GetInstance(); }

}  // namespace

// The progress widget.

ActivityMain::ActivityMain(const Ref<Node>& root, bool whole) : gameObject(root), whole(whole) {
  // Update touches this mark only when the buff's presence differs from hasBuff, so its starting
  // state is set here.
  if (whole && UIElement(root).TryChild("Points/Buff")) UIElement(root).Hide("Points/Buff");
}

// Draws the score against the activity's points. The loop takes the last reached point as base and
// the first unreached one as next, which relies on the points being listed by rising score.
// Messages for another activity are ignored.
void ActivityMain::RefreshPoint(int activityId) {
  OperationalActivities* activities = Activities();
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  const Ptr<ActivityData> data = activities ? activities->_CurActivityData() : nullptr;
  if (!info || !data || info->Id != activityId || !gameObject) return;
  const PointList* list = info->PointInfo();
  if (!list || list->items.empty()) return;
  const std::vector<Ptr<PointItem>>& points = list->items;
  const int score = data->activityScore;
  const UIElement widget(gameObject);
  const Ref<Node> line = widget.TryChild("Points/Line");
  const Ptr<PointItem>* next = nullptr;
  int base = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const bool reached = score >= points[i]->Score;
    // The widget may have fewer marks than the activity has points; the points beyond them still
    // count for the bar.
    if (line && i < line->Children().size()) UIElement(line->Children()[i]).Show("On", reached);
    if (reached) base = points[i]->Score;
    if (!reached && !next) next = &points[i];
  }
  if (whole) {
    // Measured from zero: with points at 100, 200 and 400 and a score of 150, the text is 150 /
    // 200 and the bar stands at 0.75. The icon shows what the next point gives.
    if (next) {
      const int target = (*next)->Score;
      widget.SetProgress("Points/Slider", target > 0 ? std::clamp(float(score) / float(target), 0.f, 1.f) : 1.f);
      widget.SetText("Points/Text", Format("{0} / {1}", score, target));
      widget.Show("Points/Icon");
      widget.SetItem("Points/Icon", (*next)->TypeId, (*next)->Type);
    } else {
      // Past the last point the text stays at that point's score: 450 with a last point of 400
      // reads 400 / 400, and there is no next reward to picture.
      widget.SetProgress("Points/Slider", 1);
      widget.SetText("Points/Text", Format("{0} / {1}", points.back()->Score, points.back()->Score));
      widget.Hide("Points/Icon");
    }
    return;
  }
  if (next) {
    // Measured from the last point reached: with points at 100, 200 and 400 and a score of 150,
    // this gives 50 / 100 and a bar at 0.5. Before the first point, base is 0. A step of no length
    // fills the bar instead of dividing by zero.
    const int segment = (*next)->Score - base;
    widget.SetProgress("Points/Slider", segment > 0 ? std::clamp(float(score - base) / float(segment), 0.f, 1.f) : 1.f);
    widget.SetText("Points/Text", Format("{0} / {1}", score - base, segment));
  } else {
    const int last = points.back()->Score;
    // With everything reached the last step is shown as full: 100, 200, 400 gives 200 / 200. A
    // single point has no predecessor, so its own score is the step.
    const int segment = points.size() >= 2 ? last - points[points.size() - 2]->Score : last;
    widget.SetProgress("Points/Slider", 1);
    widget.SetText("Points/Text", Format("{0} / {1}", segment, segment));
  }
}

void ActivityMain::RefreshReward(int completed) {
  if (!whole || !gameObject) return;
  const UIElement widget(gameObject);
  // The bar is held between 0 and 1, while the text prints the count as it was given.
  widget.SetProgress("Reward/Slider", std::clamp(float(completed) / float(kTaskTarget), 0.f, 1.f));
  widget.SetText("Reward/Text", Format("{0} / {1}", completed, kTaskTarget));
  widget.Show("Reward/Complete", completed >= kTaskTarget);
}

void ActivityMain::Update() {
  if (!whole || !gameObject) return;
  const Ptr<Buff> buff = BuffManager::GetInstance().GetBuff(BuffType::ACTIVITY_SCORE);
  // Polled each frame, but the widget is written to only when the buff comes or goes.
  if (bool(buff) == hasBuff) return;
  hasBuff = bool(buff);
  const UIElement widget(gameObject);
  widget.Show("Points/Buff", hasBuff);
  if (hasBuff) {
    // Rounded up to a whole per cent: a parameter of 0.125 gives 12.5 and shows +13%. One that is
    // not a number shows +0%.
    const float param = TryParseFloat(buff->BuffParam).value_or(0);
    widget.SetText("Points/Buff/Text", Format("+{0}%", static_cast<int>(std::ceil(param * 100))));
  }
}

// The presenter.

UIActivityMainPresenter::UIActivityMainPresenter()
    : permanentThreePacks(Make<UIPermanentThreePackButtonControl>()),
      m_uiShopRedPointsControl(Make<UIShopRedPointsControl>()) {}

UIActivityMainPresenter::~UIActivityMainPresenter() = default;

void UIActivityMainPresenter::AttachView(UIBaseView& uiPanelView) {
  UIBasePresenter::AttachView(uiPanelView);
  // Held apart from whileOpen, so it outlasts OnPanelHide; OnViewHide therefore checks for itself
  // that this screen is open.
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, &UIActivityMainPresenter::OnViewHide});
}

void UIActivityMainPresenter::RequestData() {
  View().ShowData(nullptr);
  if (View().Paths().level) {
    // Passes a callback with the message: whoever answers it hands the hero data to
    // GetHeroInfoData. Until then InviteHeroUpdate does nothing.
    Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, &UIActivityMainPresenter::GetHeroInfoData));
  }
  if (!View().Paths().level) OnBindAccount();
  RefreshShopRedpoints();
}

// These subscriptions live in whileOpen, which OnPanelHide clears, so the two calls must stay
// paired or the handlers would pile up. The closing MapRedPointActive sets the starting state, as
// the messages only tell of changes.
void UIActivityMainPresenter::OnPanelOpen() {
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {this, [this](int64_t type, int) {
                                          // Changes in other coins leave the map's red point
                                          // alone.
                                          if (type == kClover) MapRedPointActive();
                                        }});
  whileOpen.Add(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME, {this, [this] { MapRedPointActive(); }});
  whileOpen.Add(MSG_SYSTEM_OPEN, {this, &UIActivityMainPresenter::OnSystemOpen});
  permanentThreePacks->OnPanelOpen();
  MapRedPointActive();
}

void UIActivityMainPresenter::OnPanelHide() {
  whileOpen.Clear();
  permanentThreePacks->OnPanelHide();
}

void UIActivityMainPresenter::OnSystemOpen(int systemId, int64_t) {
  // The layout lists the systems whose opening can change the map's red point, and the list
  // differs between the two screens.
  if (Contains(View().Paths().mapRedPointSystems, systemId)) MapRedPointActive();
}

void UIActivityMainPresenter::OnViewHide(const std::string& viewName) {
  // What was done in the shop may have settled its red points, so they are checked again once it
  // closes over this screen.
  if (viewName == UIDefine::UIShopView_new && Views().PanelIsOpen(View().Paths().view)) RefreshShopRedpoints();
}

void UIActivityMainPresenter::RefreshShopRedpoints() {
  View().ShowShopBtnRedPoint(!m_uiShopRedPointsControl->CheckShopRedPoints(CurrentLevelID).Empty());
}

void UIActivityMainPresenter::MapRedPointActive() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Each link may be missing, which counts as no task ready; the red point then depends on
  // RedpointHelper alone.
  const bool design = player && player->renovationTaskControl && player->renovationTaskControl->JudgeCanCompleteTask();
  View().SetMapRedPointActive(RedpointHelper::MapRedPointActive() || design);
}

void UIActivityMainPresenter::OnPropsInfoChanged() {
  if (!m_propMsgControl) return;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Without a map the count is 0, which hides the red point.
  const int count = map ? UIIllustrationViewHelper::GetCanUnlockCount(map->LevelId()) : 0;
  if (count >= 1) {
    m_propMsgControl->ShowRedPoint();
  } else {
    m_propMsgControl->HideRedPoint();
  }
}

void UIActivityMainPresenter::OnMailInfoChanged() {
  // Null on the level screen, where no mail control is made.
  if (!m_mailMsgControl) return;
  const Ptr<MailSystemControl>& mail = GameServer::GetInstance().mailSystemControl;
  if (mail && mail->IsShowMailPoint()) {
    m_mailMsgControl->ShowRedPoint();
  } else {
    m_mailMsgControl->HideRedPoint();
  }
}

void UIActivityMainPresenter::OnBindAccount() {
  if (!m_settingMsgControl) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // A missing player or user data counts as collected, so no red point invites the player to an
  // award that cannot be looked up.
  const bool collected =
      !player || !player->userDataProxy || player->userDataProxy->GetFirstBindAwardIsAlreadyCollect();
  if (collected) {
    m_settingMsgControl->HideRedPoint();
  } else {
    m_settingMsgControl->ShowRedPoint();
  }
}

void UIActivityMainPresenter::OnShopClick() {
  const Ptr<UIShopModel_new> model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = ShopTabType::ActivityTab;
  Notify(MSG_UI_SHOP_OPEN, model);
}

void UIActivityMainPresenter::OnSettingClick() { Views().Open(UIDefine::UISettingView); }

void UIActivityMainPresenter::OnClickHeadIcon() { Views().Open(UIDefine::UISettingView); }

void UIActivityMainPresenter::OnMailBtnClick() { Views().Open(UIDefine::UIMailView); }

void UIActivityMainPresenter::OnLockClick() {
  // The setting is flipped first, because the icon, button target, sound and tip below all read
  // the new value.
  GameConstants::SetLockMap(!GameConstants::LockMap());
  View().SetLockFlag(GameConstants::LockMap());
  View().SetLockTarget(GameConstants::LockMap());
  SoundManager::GetInstance().PlayTableSound(GameConstants::LockMap() ? kLockedSound : kUnlockedSound);
  UICommonTools::GetInstance().ShowCameraLockTips(GameConstants::LockMap());
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LockView);
}

void UIActivityMainPresenter::OnPropBtnClick() {
  // The click is reported even when the view was already open.
  if (!Views().PanelIsOpen(UIDefine::UIIllustrationView)) Views().Open(UIDefine::UIIllustrationView);
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Props);
}

void UIActivityMainPresenter::OnWorldMapClick() {
  // The map cannot be opened while a tutorial runs, so the tutorial stays on this screen.
  if (Tutorial::GetInstance().InTutorial()) return;
  Views().Open(UIDefine::UIEntranceView);
}

void UIActivityMainPresenter::OnInviteClick() {
  Views().Open("UIActivitySummonHeroView");
  View().ShowInviteRedPoint(false);
  View().ShowInviteTips(false);
  // Ends the timed tip in InviteHeroUpdate and lets the tip icon appear there instead, as long as
  // the hero list is empty.
  if (_heroInfoData && _heroInfoData->inviteData) _heroInfoData->inviteData->isAlreadyClickInvite = true;
}

void UIActivityMainPresenter::GetHeroInfoData(const Ptr<HeroInfoData>& data) { _heroInfoData = data; }

// Called each frame, but does its work about once a second: interval counts down and is set back
// to 1. With frames of 0.3 s it acts on every fourth frame.
void UIActivityMainPresenter::InviteHeroUpdate(float deltaTime) {
  interval -= deltaTime;
  if (interval > 0) return;
  interval = 1;
  if (!_heroInfoData || !_heroInfoData->inviteData) return;
  InviteData& invite = *_heroInfoData->inviteData;
  // The red point is raised once, on the first visit, and the flag is cleared at once; after that
  // OnInviteClick takes it down.
  if (invite.isFirstEnter) {
    View().ShowInviteRedPoint(true);
    invite.isFirstEnter = false;
  }
  View().ShowInviteTipsIcon(invite.isAlreadyClickInvite && !invite.isFirstEnter && _heroInfoData->heroDataList.empty());
  if (invite.isAlreadyClickInvite) return;
  // Moves in steps of 1 and wraps from 186 to 0. Whole numbers this small are exact in a float, so
  // the equality tests below can hit 180 and 186; a fractional step would miss them.
  inviteTime = std::fmod(inviteTime + 1, static_cast<float>(kInviteCycle));
  if (inviteTime == kInviteTipShown) {
    View().ShowInviteTips(true);
  } else if (inviteTime == kInviteTipHidden) {
    View().ShowInviteTips(false);
  }
}

void UIActivityMainPresenter::OnOpenIfClosed(const std::string& viewName) {
  if (!Views().PanelIsOpen(viewName)) Views().Open(viewName);
}

void UIActivityMainPresenter::OnClickPoint() {
  OperationalActivities* activities = Activities();
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->orderGroupId = -1;
  // Null when there are no activities; the start view is opened all the same, and the layout
  // decides which of the two it is.
  model->activityBundle = activities ? activities->curActivityBundle() : nullptr;
  Views().Open(View().Paths().level ? UIDefine::UIActivityStartView : UIDefine::UIActivityCasualStartView, model);
}

void UIActivityMainPresenter::OnClickReward() {
  OperationalActivities* activities = Activities();
  const Ptr<ActivityData> data = activities ? activities->_CurActivityData() : nullptr;
  if (!data) return;
  // Below the target the click leads to the task view; at the target or above there is nothing
  // left to collect towards, so a tip is shown instead.
  if (data->completeTaskCount < kTaskTarget) {
    Views().Open(UIDefine::UIActivityTaskRewardView);
    return;
  }
  const Ptr<UIPureTextPopUpModel> tip = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  tip->title = Localize("活动提示标题1004");
  tip->desc = Localize("活动提示内容1004");
  tip->AddButtonCB(PopUpButtonType::OK, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, tip);
}

// The screens.

void UIActivityMainBaseView::OnCtor() {
  presenter = MakePresenter<UIActivityMainPresenter>();
  activityOrderMainViewBtnController = Make<ActivityOrderMainViewBtnController>();
}

// Connects the common buttons to the presenter made in OnCtor and creates the controls that OnOpen
// later refreshes. BindOwnButtons comes last, when the presenter and the common parts are ready
// for the layout's own additions.
void UIActivityMainBaseView::OnLoaded() {
  const Ptr<UIActivityMainPresenter>& p = presenter;
  OnClick(layout.shop, {p.Get(), &UIActivityMainPresenter::OnShopClick});
  OnClick(layout.setting, {p.Get(), &UIActivityMainPresenter::OnSettingClick});
  OnClick(layout.lock, {p.Get(), &UIActivityMainPresenter::OnLockClick});
  OnClick(layout.prop, {p.Get(), &UIActivityMainPresenter::OnPropBtnClick});
  OnClick(layout.worldMap, {p.Get(), &UIActivityMainPresenter::OnWorldMapClick});
  headIcon = Make<UIHeadIconPartView>(Child("Panel/LeftUp/HeadIconArea/HeadIconPart"));
  headIcon->OnClickCalback_Action = {p.Get(), &UIActivityMainPresenter::OnClickHeadIcon};
  OnClick("Panel/LeftUp/HeadIconArea/HeadIconPart", {p.Get(), &UIActivityMainPresenter::OnClickHeadIcon});
  // LockCameraTips checks this before use, so the shake also works without the effect.
  lockParticle = SetupParticle(Part(layout.lock).Child("ui_activtymain_01"));
  p->m_propMsgControl = Make<UIMainRightBtnMsgControl>(Child(layout.prop));
  p->permanentThreePacks->Init(Child(layout.threePacks), "");
  // Must be set before OnOpen starts the column, which stays empty without its node.
  activityOrderMainViewBtnController->Set(Child(layout.activityOrder));
  BindOwnButtons();
}

// Brings the screen up for the current activity. Messages only report changes, so each
// subscription goes with a direct refresh that shows the present state. OnHide undoes what is set
// up here, which lets the same view be opened again.
void UIActivityMainBaseView::OnOpen(const Ptr<IUIModel>& args) {
  SetLockFlag(GameConstants::LockMap());
  presenter->RequestData();
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  // Opened without a level model, the screen keeps -1 and OnOpenAnimationDone sends no tutorial
  // trigger.
  levelId = level ? level->levelId : -1;
  // Buttons whose screens this game does not have yet stay away, rather than do nothing.
  Show(layout.worldMap, Views().IsRegistered(UIDefine::UIEntranceView));
  Show(layout.prop, Views().IsRegistered(UIDefine::UIIllustrationView));
  ShowOwnButtons();
  OperationalActivities* activities = Activities();
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  const Ptr<ActivityData> data = activities ? activities->_CurActivityData() : nullptr;
  if (info && data) {
    // The widget's resource belongs to the activity, so it is made anew at each opening and
    // destroyed in OnHide. If it cannot be made, activityMain stays null and the refresh handlers
    // skip it.
    if (const Ref<Node> node =
            ResourceManager::GetInstance().Instantiate(info->MainUIRes, Child("Panel/ActivityMainParent"))) {
      activityMain = Make<ActivityMain>(node, layout.level);
      const UIElement widget(node);
      if (widget.TryChild("Points"))
        widget.OnClick("Points", {presenter.Get(), &UIActivityMainPresenter::OnClickPoint});
      // The reward part is used by the level layout alone, which is also what the second argument
      // of ActivityMain stands for.
      if (layout.level && widget.TryChild("Reward")) {
        widget.OnClick("Reward", {presenter.Get(), &UIActivityMainPresenter::OnClickReward});
      }
      activityMain->RefreshPoint(info->Id);
      activityMain->RefreshReward(data->completeTaskCount);
    }
    presenter->CurrentLevelID = info->LevelId;
  }
  subscriptions.Add(MSG_LOCK_CAMERA, {this, &UIActivityMainBaseView::LockCameraTips});
  subscriptions.Add(MSG_ACTIVITY_REACH_POINT, {this, &UIActivityMainBaseView::RefreshPoint});
  subscriptions.Add(MSG_ACTIVITY_REACH_REWARD, {this, &UIActivityMainBaseView::RefreshReward});
  // Mail and account marks belong to the other layout, which creates their controls in
  // BindOwnButtons.
  if (!layout.level) {
    subscriptions.Add(MSG_MAIL_REFRESHICONREDPOINT, {presenter.Get(), &UIActivityMainPresenter::OnMailInfoChanged});
    presenter->OnMailInfoChanged();
  }
  subscriptions.Add(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED,
                    {presenter.Get(), &UIActivityMainPresenter::OnPropsInfoChanged});
  presenter->OnPropsInfoChanged();
  if (!layout.level) {
    subscriptions.Add(MSG_GAME_Bind, {presenter.Get(), &UIActivityMainPresenter::OnBindAccount});
    subscriptions.Add(MSG_USERDATA_COLLECT_FIRSTBINDWARED, {presenter.Get(), &UIActivityMainPresenter::OnBindAccount});
  }
  presenter->OnPanelOpen();
  activityOrderMainViewBtnController->OnOpen();
}

// Tells the tutorial that a level was entered, with 1 for the first time and 0 afterwards. The
// message goes out before the flag is cleared, so a handler that looks the level up still finds it
// unvisited.
void UIActivityMainBaseView::OnOpenAnimationDone() {
  if (levelId == -1) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const bool first = player && player->levelControl && player->levelControl->GetLevelIsFirstEnterLevel(levelId);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_LEVEL, levelId, first ? 1 : 0);
  // first can be true only if the player and its level control exist, so no further check is
  // needed.
  if (first) player->levelControl->SetIsFirstEnterLevel(levelId, false);
}

void UIActivityMainBaseView::Update(float deltaTime) {
  // The invitation button is part of the level layout, so its timer does not run on the other one.
  if (layout.level) presenter->InviteHeroUpdate(deltaTime);
  if (activityMain && layout.level) activityMain->Update();
  activityOrderMainViewBtnController->Update();
}

// The widget node is destroyed before the pointer is dropped, as the node is reached through it.
// levelId returns to -1 so that a later opening without a level does not reuse the old one.
void UIActivityMainBaseView::OnHide() {
  if (activityMain && activityMain->Go()) activityMain->Go()->Destroy();
  activityMain = nullptr;
  levelId = -1;
  subscriptions.Clear();
  presenter->OnPanelHide();
  activityOrderMainViewBtnController->OnHide();
  HideOwnButtons();
}

void UIActivityMainBaseView::RefreshLocalization() {
  if (layout.level && TryChild("Panel/RightDown/Invite/btn_Invite/TitleText")) {
    SetText("Panel/RightDown/Invite/btn_Invite/TitleText", Localize("邀请英雄按钮文字101"));
  }
}

void UIActivityMainBaseView::RefreshPoint(int activityId, int, Vec3) {
  // A message may come when the widget could not be made, hence the check. The other two arguments
  // are not used; the widget reads the score from the activity's data.
  if (activityMain) activityMain->RefreshPoint(activityId);
}

void UIActivityMainBaseView::RefreshReward(int completed) {
  if (activityMain) activityMain->RefreshReward(completed);
}

void UIActivityMainBaseView::SetLockFlag(bool locked) const {
  Part(layout.lock).Show("img_icon_lock", locked);
  Part(layout.lock).Show("img_icon", !locked);
}

// The shown icon takes the lock button's press.
void UIActivityMainBaseView::SetLockTarget(bool locked) const {
  Get<platform::Button>(layout.lock)->SetTargetGraphic(Part(layout.lock).Child(locked ? "img_icon_lock" : "img_icon"));
}

void UIActivityMainBaseView::SetMapRedPointActive(bool shown) const {
  Part(layout.worldMap).Show("img_RedPoint", shown);
}

void UIActivityMainBaseView::ShowShopBtnRedPoint(bool shown) const { Part(layout.shop).Show("RedPoint", shown); }

void UIActivityMainBaseView::ShowInviteRedPoint(bool shown) const { Part(kInvite).Show("red", shown); }

void UIActivityMainBaseView::ShowInviteTips(bool shown) const {
  // The text is set only on showing, so it follows the language in use at that moment.
  if (shown) Part(kInvite).SetLocalized("Tips/tipsText", "活动关卡英雄图标气泡101");
  Part(kInvite).Show("Tips", shown);
}

void UIActivityMainBaseView::ShowInviteTipsIcon(bool shown) const { Part(kInvite).Show("TipsIcon", shown); }

void UIActivityMainBaseView::LockCameraTips() {
  // Further messages during the one-second shake are dropped, so the button is not shaken twice at
  // once.
  if (lockShake.IsPlaying()) return;
  lockShake = platform::TweenShakePosition(*Child(layout.lock), kShakeSeconds, {.strength = {20, 20, 0}});
  if (!lockParticle) return;
  // Stopped first, so that an effect still playing starts again from its beginning.
  if (lockParticle->IsPlaying()) lockParticle->Stop();
  lockParticle->Play();
}

// The level activity's screen.

UIActivityMainView::UIActivityMainView()
    : UIActivityMainBaseView({.view = UIDefine::UIActivityMainView,
                              .shop = "Panel/RightDown/btn_Shop",
                              .lock = "Panel/RightDown/LockCamera/btn_Lock",
                              .prop = "Panel/RightDown/btn_Prop",
                              .setting = "Panel/RightDown/Setting/btn_Setting",
                              .worldMap = "Panel/RightDown/btn_WorldMap",
                              .threePacks = "Panel/RightDown/btn_PermanentThreePacks",
                              .activityOrder = "Panel/RightDown/ActivityOrder",
                              .mapRedPointSystems = {204, 208, 214},
                              .level = true}) {}

UIActivityMainView::~UIActivityMainView() = default;

// Binds the activity shops, the dial and the invitation. The jarRedPoint subscriptions are made
// once here and, unlike those in subscriptions, are not cleared by OnHide, so the shop marks are
// also updated while the screen is hidden.
void UIActivityMainView::BindOwnButtons() {
  discountShop = Make<UIDiscountShopControl>();
  discountShop->Init(*this, "Panel/RightDown/btn_DiscountShop");
  // The flag in the message is not used: ShowOwnButtons asks the shops again and sets the whole
  // group.
  jarRedPoint.Add(MSG_ACTIVITYSHOP_SUPERPOINTS_SHOWICON, {this, [this](bool) { ShowOwnButtons(); }});
  jarRedPoint.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_SHOWRP,
                  {this, [this](bool ready) { Show("Panel/RightDown/btn_MysteryJar/img_RedPoint", ready); }});
  const Ptr<UIActivityMainPresenter>& p = presenter;
  // OnOpenIfClosed keeps a repeated press from opening a panel that is already up.
  OnClick("Panel/RightDown/btn_MysteryJar", {p.Get(), [p] { p->OnOpenIfClosed("UIMysteryJarView"); }});
  OnClick("Panel/RightDown/btn_DiscountShop", {p.Get(), [p] { p->OnOpenIfClosed("UIDiscountShopView"); }});
  OnClick("Panel/RightDown/btn_SuperPointsPack", {p.Get(), [p] { p->OnOpenIfClosed("UISuperPointsPackView"); }});
  OnClick("Panel/RightDown/btn_Dial", {p.Get(), [] { Views().Open("UIActivityDialView"); }});
  OnClick(kInvite, {p.Get(), &UIActivityMainPresenter::OnInviteClick});
}

void UIActivityMainView::ShowOwnButtons() {
  // The shops of the activity show while they have something for it.
  const Ptr<UIMysteryJarView> jar = Views().GetPanelView<UIMysteryJarView>(UIDefine::UIMysteryJarView);
  // The jar's state is asked of its view, so without that view the button is hidden.
  Show("Panel/RightDown/btn_MysteryJar", jar && jar->Presenter()->MysteryJarShopIsOpen());
  // Hidden first, then left to the control to decide; in the opposite order its answer would be
  // overwritten.
  Show("Panel/RightDown/btn_DiscountShop", false);
  if (discountShop) discountShop->RequireBtnShowOrNot();
  ActivityShopProxy* shops = ActivityShopProxy::Current();
  OperationalActivities* running = Activities();
  // Empty when there are no activities, which hides the points pack without asking the shop.
  const std::optional<int> activity = running ? running->CurrentActivityId() : std::nullopt;
  Show("Panel/RightDown/btn_SuperPointsPack", shops && activity && shops->ShowSuperPointsPackIcon(*activity));
  // The dial and the invitation show only if their views are registered, as with the map and prop
  // buttons in OnOpen.
  Show("Panel/RightDown/btn_Dial", Views().IsRegistered("UIActivityDialView"));
  Show("Panel/RightDown/Invite", Views().IsRegistered("UIActivitySummonHeroView"));
}

// Every other activity's screen.

UIActivityMainNewView::UIActivityMainNewView()
    : UIActivityMainBaseView({.view = UIDefine::UIActivityMainNewView,
                              .shop = "Panel/Content_RB/btn_Shop",
                              .lock = "Panel/Content_RB/btn_Lock",
                              .prop = "Panel/Content_RB/btn_Prop",
                              .setting = "Panel/Content_RU/btn_Setting",
                              .worldMap = "Panel/Content_RB/btn_WorldMap",
                              .threePacks = "Panel/Content_RM0/btn_PermanentThreePacks",
                              .activityOrder = "Panel/Content_RB/ActivityOrder",
                              .mapRedPointSystems = {204, 214},
                              .level = false}) {}

UIActivityMainNewView::~UIActivityMainNewView() = default;

void UIActivityMainNewView::HideOwnButtons() {
  // Counterpart of OnPanelOpen in ShowOwnButtons; OnHide calls it through the base view at each
  // closing.
  if (physicalShop) physicalShop->OnPanelHide();
}

void UIActivityMainNewView::BindOwnButtons() {
  const Ptr<UIActivityMainPresenter>& p = presenter;
  OnClick("Panel/Content_RU/btn_Mail", {p.Get(), &UIActivityMainPresenter::OnMailBtnClick});
  // These two controls are what lets OnMailInfoChanged and OnBindAccount show anything, and they
  // must exist before OnOpen calls those methods.
  p->m_mailMsgControl = Make<UIMainRightBtnMsgControl>(Child("Panel/Content_RU/btn_Mail"));
  p->m_settingMsgControl = Make<UIMainRightBtnMsgControl>(Child("Panel/Content_RU/btn_Setting"));
  physicalShop = Make<UIActivityPhysicalShopButtonControl>();
  physicalShop->Init(Child("Panel/Content_RM/btn_ActivityPhysical"), UIDefine::UIActivityMainNewView);
}

void UIActivityMainNewView::ShowOwnButtons() {
  Show("Panel/Content_RU/btn_Mail", Views().IsRegistered(UIDefine::UIMailView));
  // Runs at each opening, whereas the control itself is made once, in BindOwnButtons.
  if (physicalShop) physicalShop->OnPanelOpen();
}

}  // namespace fern
