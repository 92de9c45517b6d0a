/*
 * Runs the new homeland's main screen: the view finds the template's parts and wires their clicks,
 * while the presenter reacts to them and owns the controls of the shop and the offer packs. The
 * view makes the presenter in OnCtor, binds buttons and arrows in OnLoaded, and passes opening,
 * frame updates and hiding on to it. Messages are held in sets with different lifetimes: the
 * presenter's whileOpen and the view's own subscriptions are filled on opening and cleared on
 * hiding, while those added in AttachView stay through a hide. Handlers there must therefore
 * expect a closed screen.
 */
#include "newhome/views/ui_hero_instance_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "homeland/renovation/renovation_task_control.h"
#include "illustration/messages.h"
#include "illustration/ui_illustration_view_helper.h"
#include "illustration/views/ui_illustration_icon.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "newhome/messages.h"
#include "newhome/orders/order_system.h"
#include "packs/system_shop_proxy.h"
#include "packs/views/ui_buy_three_get_one_free_pack_button_control.h"
#include "packs/views/ui_permanent_three_pack_button_control.h"
#include "packs/views/ui_piggy_bank_pack_button_control.h"
#include "packs/views/ui_special_offer_pack_button_control.h"
#include "packs/views/ui_three_days_value_pack_button_control.h"
#include "packs/views/ui_trigger_pack_button_control.h"
#include "pass/warnet_passavant.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "shop/messages.h"
#include "shop/views/ui_new_month_card_button_control.h"
#include "shop/views/ui_shop_button_control.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_main_right_btn_msg_control.h"
#include "ui/widgets/redpoint_helper.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr float kArrowSeconds = 5;
constexpr int kLockedSound = 9;
constexpr int kUnlockedSound = 8;
// The coin kind whose changes make the open screen work out the world map's marks again.
constexpr int64_t kClover = 1031;
constexpr float kShakeSeconds = 1;

// Guides during which the world map may still be opened.
bool GuideAllowsWorldMap() {
  const Tutorial& guide = Tutorial::GetInstance();
  // Outside a guide the map is free to open; inside one, just these two triggers let the tap
  // through.
  if (!guide.InTutorial()) return true;
  const std::string trigger = guide.CurTriggerId();
  return trigger == "326" || trigger == "340";
}

}  // namespace

// The controls are made before the template has loaded, so they have no nodes yet; BindButtons
// gives them theirs.
UIHeroInstancePresenter::UIHeroInstancePresenter()
    : threeDaysValuePack(Make<UIThreeDaysValuePackButtonControl>()),
      threeOnePack(Make<UIBuyThreeGetOneFreePackButtonControl>()),
      specialOfferPack(Make<UISpecialOfferPackButtonControl>()),
      permanentThreePacks(Make<UIPermanentThreePackButtonControl>()),
      piggyBankPack(Make<UIPiggyBankPackButtonControl>()),
      newMonthCard(Make<UINewMonthCardButtonControl>()),
      shopButton(Make<UIShopButtonControl>()),
      m_illustractionAni(Make<UIIllustrationIcon>()) {
  for (int index = 0; index < int(triggerPacks.size()); ++index) {
    triggerPacks[index] = Make<UITriggerPackButtonControl>();
    // BindButtons builds the node's name from this index, so it must be set first: index 2 binds
    // to btn_TriggerPack_2.
    triggerPacks[index]->Index = index;
  }
}

// Defaulted here because the header only forward-declares the controls' types, which are complete
// in this place.
UIHeroInstancePresenter::~UIHeroInstancePresenter() = default;

void UIHeroInstancePresenter::AttachView(UIBaseView& uiPanelView) {
  UIBasePresenter::AttachView(uiPanelView);
  // OnPanelHide does not drop these three, so they are also heard while the screen is hidden.
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, &UIHeroInstancePresenter::OnViewHide});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIHeroInstancePresenter::SystemOpenFunc});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED,
                    {this, [this](int, int) { shopButton->RefreshShopButtonRedPoints(); }});
}

// Needs the loaded template, so OnLoaded calls it, before any opening reaches the controls.
void UIHeroInstancePresenter::BindButtons() {
  const UIHeroInstanceView& view = View();
  for (const Ptr<UITriggerPackButtonControl>& pack : triggerPacks) {
    pack->Init(view.Child(Format("btn_TriggerPack_{0}", pack->Index)), "");
  }
  threeOnePack->Init(view.Child("btn_ThreeOnePack"), "");
  threeDaysValuePack->Init(view.Child("btn_ThreeDaysValuePack"), "");
  specialOfferPack->Init(view.Child("btn_SpecialOfferPack"), "");
  permanentThreePacks->Init(view.Child("btn_PermanentThreePacks"), "");
  piggyBankPack->Init(view.Child("btn_PiggyBankPack"), "");
  newMonthCard->Init(view.Child("btn_NewMonthCard"), "");
  shopButton->Init(view.Child("btn_Shop"), SystemOpenID_Shop, -1, UIDefine::UIHeroInstanceView);
  // Made only now because it needs the button's node; until then OnPlayIllustractionAni finds it
  // null and does nothing.
  m_propMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("btn_Prop"));
}

// Driven by the view's Update. The other packs' controls are not ticked here.
void UIHeroInstancePresenter::OnUpdate(float deltaTime) {
  shopButton->OnUpdate(deltaTime);
  piggyBankPack->OnUpdate(deltaTime);
  newMonthCard->OnUpdate(deltaTime);
}

void UIHeroInstancePresenter::OnViewHide(const std::string& viewName) {
  // This handler outlives the opening, so a shop that closes while this screen is not open is
  // ignored.
  if (viewName == UIDefine::UIShopView_new && UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView)) {
    shopButton->RefreshShopButtonRedPoints();
  }
}

void UIHeroInstancePresenter::RequestData() { View().ShowData(nullptr); }

// Adds its handlers without checking for earlier ones, so an OnPanelHide must come between two
// calls, or each message would be handled twice.
void UIHeroInstancePresenter::OnPanelOpen() {
  whileOpen.Add(MSG_ARROWS_SHOW_MAP, {this, [this] { ShowArrow(m_map); }});
  whileOpen.Add(MSG_ARROWS_SHOW_SHOP, {this, [this] { ShowArrow(m_shop); }});
  whileOpen.Add(MSG_ARROWS_HIDE_MAP, {this, [this] { HideArrow(m_map); }});
  whileOpen.Add(MSG_ARROWS_HIDE_SHOP, {this, [this] { HideArrow(m_shop); }});
  whileOpen.Add(MSG_ARROWS_SHOW_ORDER, {this, [this] { ShowArrow(m_order); }});
  whileOpen.Add(MSG_ARROWS_HIDE_ORDER, {this, [this] { HideArrow(m_order); }});
  whileOpen.Add(MSG_ILLUSTRACTION_FLY_ANIMATION, {this, &UIHeroInstancePresenter::OnPlayIllustractionAni});
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->systemShopProxy) {
    player->systemShopProxy->systemShop_TriggerPack->StartShowingPackCD();
  }
  whileOpen.Add(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED, {this, [this] { View().OnPropsInfoChanged(); }});
  // Other coins change too, but only this kind leads to new marks on the map's button.
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {this, [this](int64_t type, int) {
                                          if (type == kClover) View().MapRedPointActive();
                                        }});
  whileOpen.Add(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME, {this, [this] { View().MapRedPointActive(); }});
  whileOpen.Add(MSG_SYSTEM_OPEN, {this, &UIHeroInstancePresenter::OnSystemOpen});
  for (const Ptr<UITriggerPackButtonControl>& pack : triggerPacks) pack->OnPanelOpen();
  shopButton->OnPanelOpen();
  permanentThreePacks->OnPanelOpen();
  piggyBankPack->OnPanelOpen();
  newMonthCard->OnPanelOpen();
  specialOfferPack->OnPanelOpen();
  // Changes made while the screen was closed were not heard by whileOpen, so both marks are worked
  // out afresh on opening.
  View().OnPropsInfoChanged();
  View().MapRedPointActive();
}

void UIHeroInstancePresenter::OnPanelHide() {
  // Cleared before the controls hide, so a message sent while they do so no longer reaches these
  // handlers. It also readies the set for the next OnPanelOpen.
  whileOpen.Clear();
  threeDaysValuePack->OnPanelHide();
  threeOnePack->OnPanelHide();
  for (const Ptr<UITriggerPackButtonControl>& pack : triggerPacks) pack->OnPanelHide();
  shopButton->OnPanelHide();
  permanentThreePacks->OnPanelHide();
  piggyBankPack->OnPanelHide();
  newMonthCard->OnPanelHide();
  specialOfferPack->OnPanelHide();
}

// The book's button shows once the book opens, and only if its screen is part of this game. The shop's button is its
// control's to show.
void UIHeroInstancePresenter::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == SystemOpenID_Tujian && UIManager::GetInstance().IsRegistered(UIDefine::UIIllustrationView)) {
    View().Show("btn_Prop");
  }
}

// Separate from SystemOpenFunc, which hears the same message: that one shows the book's button
// even while the screen is hidden, this one updates the map's marks while it is open.
void UIHeroInstancePresenter::OnSystemOpen(int systemId, int64_t) {
  if (systemId == 214 || systemId == SystemOpenID_Shop) View().MapRedPointActive();
}

void UIHeroInstancePresenter::OnWorldMapBtnClick() {
  // A tap that the guide blocks leaves the arrow in place; one that goes through ends the hint at
  // once instead of waiting for its timeout.
  if (!GuideAllowsWorldMap()) return;
  HideArrow(m_map);
  UIManager::GetInstance().Open(UIDefine::UIEntranceView);
}

void UIHeroInstancePresenter::OnPropBtnClick() {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIIllustrationView)) views.Open(UIDefine::UIIllustrationView);
  // The click is reported even when the book was already open.
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Props);
}

void UIHeroInstancePresenter::OnLockBtnClick() {
  // The setting is flipped first, and the icons, sound and tip below all read the new value. From
  // an unlocked map the tap makes LockMap() true, so the locked icon shows and kLockedSound plays.
  GameConstants::SetLockMap(!GameConstants::LockMap());
  View().SetLockIcons();
  SoundManager::GetInstance().PlayTableSound(GameConstants::LockMap() ? kLockedSound : kUnlockedSound);
  UICommonTools::GetInstance().ShowCameraLockTips(GameConstants::LockMap());
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LockView);
}

// The orders open through a message, so the button depends on a listener; OnOpen hides it when
// there is none. The invalid id means that no particular order is asked for.
void UIHeroInstancePresenter::OnOrderBtnClick() { Notify(MSG_ORDER_OPEN_VIEW, OrderSystem::__INVALID_ID__); }

// A new entry of the book flies from the map into the book's button, while that button shows.
void UIHeroInstancePresenter::OnPlayIllustractionAni(int tableId, Vec3 worldPos) {
  if (!m_propMsgControl || !m_propMsgControl->CanFlyAnimation()) return;
  if (const Ref<platform::Node> icon = m_illustractionAni->GetInstance(tableId)) {
    m_propMsgControl->FlyAnimation(icon, worldPos);
  }
  // Runs whether or not an icon was found for the entry.
  m_illustractionAni->Clear();
}

// A repeated request while the arrow runs neither restarts it nor extends it: shown at 0 seconds
// and asked for again at 3, it still ends at 5. A hint without an arrow is never marked as
// running.
void UIHeroInstancePresenter::ShowArrow(ArrowHint& hint) {
  if (hint.running || !hint.arrow) return;
  hint.arrow->StartTween();
  hint.running = true;
  hint.timeout = StartRoutine(this, HideLater(&hint));
}

// Reached from a hide message, a tap on the map's button, the screen's hiding, or the timeout. A
// hint that is not running is left alone, so calling it twice does no harm.
void UIHeroInstancePresenter::HideArrow(ArrowHint& hint) {
  if (!hint.running) return;
  if (hint.arrow) hint.arrow->HideArrow();
  hint.running = false;
  // Without this, an old timer would cut a later hint short: shown at 0, hidden at 2 and shown
  // again at 3, the arrow would vanish at 5 instead of 8.
  if (hint.timeout) hint.timeout->Stop();
}

// Keeps a pointer across the wait, so the hint must outlive the routine; the ones passed in are
// members of the presenter.
Routine UIHeroInstancePresenter::HideLater(ArrowHint* hint) {
  co_await Seconds(kArrowSeconds);
  HideArrow(*hint);
}

void UIHeroInstanceView::OnCtor() { presenter = MakePresenter<UIHeroInstancePresenter>(); }

void UIHeroInstanceView::OnLoaded() {
  OnClick("btn_WorldMap", {presenter.Get(), &UIHeroInstancePresenter::OnWorldMapBtnClick});
  OnClick("btn_Prop", {presenter.Get(), &UIHeroInstancePresenter::OnPropBtnClick});
  OnClick("btn_Lock", {presenter.Get(), &UIHeroInstancePresenter::OnLockBtnClick});
  OnClick("btn_Order", {presenter.Get(), &UIHeroInstancePresenter::OnOrderBtnClick});
  // The count matches the size of triggerPacks. The index is captured by value, since each handler
  // runs long after the loop has ended.
  for (int index = 0; index < 3; ++index) {
    OnClick(Format("btn_TriggerPack_{0}", index),
            {presenter.Get(), [this, index] { presenter->triggerPacks[index]->OnClick(); }});
  }
  OnClick("btn_ThreeOnePack", {presenter.Get(), [this] { presenter->threeOnePack->OnClickBtn(); }});
  OnClick("btn_ThreeDaysValuePack", {presenter.Get(), [this] { presenter->threeDaysValuePack->OnClick(); }});
  presenter->BindButtons();
  // LockCameraTips allows for this being null and then shakes the lock without the effect.
  lockParticle = SetupParticle(Part("btn_Lock").Child("ui_activtymain_01"));
  // The world map's arrow sits on the button itself, the other two on a child named Arrows. If the
  // button is absent the arrow stays null, and ShowArrow then does nothing.
  presenter->m_map.arrow =
      TryChild("btn_WorldMap") ? TryChild("btn_WorldMap")->GetComponent<UIArrowControl>() : nullptr;
  presenter->m_shop.arrow = Part("btn_Shop").Get<UIArrowControl>("Arrows");
  presenter->m_order.arrow = Part("btn_Order").Get<UIArrowControl>("Arrows");
}

void UIHeroInstanceView::OnOpen(const Ptr<IUIModel>& args) {
  presenter->OnPanelOpen();
  // Buttons whose screens this game does not have yet stay away, rather than do nothing.
  Show("btn_WorldMap", UIManager::GetInstance().IsRegistered(UIDefine::UIEntranceView));
  Show("btn_Order", HasEventListener(MSG_ORDER_OPEN_VIEW));
  // The lock's pictures are brought in line with the setting here only when the screen is opened
  // with a level model.
  if (args.As<UILevelModel>()) {
    OnPropsInfoChanged();
    presenter->RequestData();
    SetLockIcons();
  }
  // Added on each opening and dropped in OnHide, so a locked camera does not shake the button of a
  // hidden screen.
  subscriptions.Add(MSG_LOCK_CAMERA, {this, &UIHeroInstanceView::LockCameraTips});
}

void UIHeroInstanceView::OnOpenAnimationDone() {
  // Sent after the opening animation rather than in OnOpen, so a guide that it starts finds the
  // screen already open.
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_HOMELAND, 0, 0);
}

// The order's mark and the pass's bonus follow their services every frame; a mark is switched only when it changes.
void UIHeroInstanceView::Update(float deltaTime) {
  const GameServer& server = GameServer::GetInstance();
  const UIElement order = Part("btn_Order");
  // With no order system the state counts as COMPLETE, which none of the marks below stands for,
  // so all three are off.
  const OrderSystem::OrderState state =
      server.orderSystem ? server.orderSystem->UIOrderState() : OrderSystem::OrderState::COMPLETE;
  const std::pair<const char*, OrderSystem::OrderState> marks[] = {{"Waiting", OrderSystem::OrderState::WAITING},
                                                                   {"Cooking", OrderSystem::OrderState::COOKING},
                                                                   {"Cooked", OrderSystem::OrderState::COOKED}};
  for (const auto& [mark, wanted] : marks) {
    // The state equals at most one wanted value, so switching one mark on also switches the
    // previous one off within the same loop.
    if (order.Child(mark)->ActiveSelf() != (state == wanted)) order.Show(mark, state == wanted);
  }
  const Ptr<WarnetPassavant>& pass = server.warnetPassavant;
  const bool hasPass = pass && pass->HasPass();
  if (order.Child("UIPassVipBuffPart")->ActiveSelf() != hasPass) order.Show("UIPassVipBuffPart", hasPass);
  // Unlike the marks, this text is written on every frame, shown or not. A bonus of 20 reads as
  // 20%, and a missing pass service as 0%.
  order.Part("UIPassVipBuffPart").SetText("text", Format("{0}%", pass ? pass->_OrderBuff() : 0));
  presenter->OnUpdate(deltaTime);
}

void UIHeroInstanceView::OnHide() {
  subscriptions.Clear();
  // Hiding the arrows also stops their timeouts, so no timer from this opening is left to end a
  // hint of the next one.
  presenter->HideArrow(presenter->m_shop);
  presenter->HideArrow(presenter->m_map);
  presenter->HideArrow(presenter->m_order);
  presenter->OnPanelHide();
  Hide("btn_Prop");
  Hide("btn_Shop");
}

// Both pictures are set from the one setting, so they stay opposite. OnLockBtnClick must call this
// after it flips the setting.
void UIHeroInstanceView::SetLockIcons() const {
  const bool locked = GameConstants::LockMap();
  Part("btn_Lock").Show("img_icon_lock", locked);
  Part("btn_Lock").Show("img_icon", !locked);
}

void UIHeroInstanceView::OnPropsInfoChanged() const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Counts the entries that can be unlocked on the current level. With no map the count is 0 and
  // the red point is hidden.
  const int count = map ? UIIllustrationViewHelper::GetCanUnlockCount(map->LevelId()) : 0;
  Part("btn_Prop").Show("RedPoint", count >= 1);
}

// A design task that can be completed outranks the other news of the world map.
void UIHeroInstanceView::MapRedPointActive() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const bool clover = player && player->renovationTaskControl && player->renovationTaskControl->JudgeCanCompleteTask();
  const UIElement button = Part("btn_WorldMap");
  button.Show("img_Clover", clover);
  // The two marks never show together, and the red point's helper is asked only when there is no
  // clover to show.
  button.Show("img_RedPoint", !clover && RedpointHelper::MapRedPointActive());
}

void UIHeroInstanceView::LockCameraTips() {
  const Ref<platform::Node> lock = Child("btn_Lock");
  // Further messages during the one-second shake are dropped, so shakes do not pile up and the
  // particles are not restarted.
  if (lockShake.IsPlaying()) return;
  lockShake = platform::TweenShakePosition(*lock, kShakeSeconds, {.strength = {20, 20, 0}});
  if (!lockParticle) return;
  // The particles can still be playing when the shake has ended, so they are stopped first and
  // then played anew.
  if (lockParticle->IsPlaying()) lockParticle->Stop();
  lockParticle->Play();
}

}  // namespace fern
