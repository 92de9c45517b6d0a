/*
 * Runs the homeland's main screen: its buttons, red dots, hint arrows, camera lock and energy
 * display. The view wires clicks to the presenter once when loaded, and the presenter then builds
 * the helpers that need the loaded nodes. Some subscriptions last as long as the view is attached,
 * and others are added on opening and cleared on hiding, so handlers of the first kind check
 * whether the panel is open where it matters. Red dots are worked out afresh from the game's state
 * whenever a message says something changed. The population dot goes through a delayed routine
 * that gathers bursts of changes into one count.
 */
#include "homeland/views/ui_homeland_view.h"

#include <algorithm>
#include <cmath>

#include "account/messages.h"
#include "account/settings/setting_proxy.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ai/energy/physical_proxy.h"
#include "ai/messages.h"
#include "base/format.h"
#include "checkin_mail/mail_system_control.h"
#include "checkin_mail/messages.h"
#include "checkin_mail/views/ui_check_in_gate_view_control.h"
#include "cloudstore/views/ui_cloud_save_mark_control.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "illustration/messages.h"
#include "illustration/ui_illustration_view_helper.h"
#include "illustration/views/ui_illustration_icon.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/world_map_control.h"
#include "pass/warnet_passavant.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/shop_tab_type.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/views/ui_shop_button_control.h"
#include "shop/views/ui_shop_model_new.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_main_right_btn_msg_control.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

// How long a hint arrow stays up when nothing hides it sooner.
constexpr float kArrowSeconds = 5;
constexpr int kLockedSound = 9;
constexpr int kUnlockedSound = 8;
// The one type of MSG_COIN_MODIFY_VALUE that the energy number reacts to.
constexpr int64_t kStamina = 1009;
constexpr float kShakeSeconds = 1;
constexpr int kShopTutorial = 501;
constexpr int kShopTutorial_1 = 601;

// False as well when there is no outpost data yet.
bool FirstOutpostComplete() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts && outposts->IsFirstOutpostIsComplete();
}

}  // namespace

// These helpers need no nodes to be created. The red-point controls that do are made in
// BindButtons and are null until then, which is why the dot methods test them first.
UIHomelandPresenter::UIHomelandPresenter()
    : m_uiShopButtonControl(Make<UIShopButtonControl>()),
      m_uiShopButtonControl_1(Make<UIShopButtonControl>()),
      m_shopRedPointsControl(Make<UIShopRedPointsControl>()),
      m_cloudSaveMarkControl(Make<UICloudSaveMarkControl>()),
      m_illustractionAni(Make<UIIllustrationIcon>()) {}

UIHomelandPresenter::~UIHomelandPresenter() = default;

// These subscriptions stay while the panel is hidden, until DetachView.
void UIHomelandPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_UI_POPULATION_CHANGED, {this, &UIHomelandPresenter::OnPopulationInfoChanged});
  subscriptions.Add(MSG_UI_POPULATION_ARTICLE_ACTIVE,
                    {this, [this](bool, int tableId) { OnPopulationInfoChanged(tableId); }});
  // A change in the needed count concerns no single article, so -1 is passed to skip the table
  // check and recount.
  subscriptions.Add(MSG_UI_POPULATION_NEED_COUNT_CHANGED, {this, [this](int) { OnPopulationInfoChanged(-1); }});
  // The message's amount is ignored and the present energy is read from the player, so the number
  // shown cannot drift through a missed or repeated message.
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, [this](int64_t type, int) {
                                              if (type != kStamina) return;
                                              if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIHomelandView))
                                                return;
                                              const Ptr<Player>& player = GameServer::GetInstance().player;
                                              if (player && player->physical)
                                                View().SePhysicalNum(player->physical->Physical());
                                            }});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIHomelandPresenter::TutorialEndFunc});
  subscriptions.Add(MSG_GAME_Bind, {this, &UIHomelandPresenter::OnBindAccount});
  subscriptions.Add(MSG_USERDATA_COLLECT_FIRSTBINDWARED, {this, &UIHomelandPresenter::OnBindAccount});
  // Buying or collecting in the shop can change its red points, so they are refreshed once the
  // shop closes over the homeland.
  subscriptions.Add(MSG_UI_VIEW_HIDE, {this, [this](const std::string& name) {
                                         if (name == UIDefine::UIShopView_new &&
                                             UIManager::GetInstance().PanelIsOpen(UIDefine::UIHomelandView)) {
                                           m_uiShopButtonControl->RefreshShopButtonRedPoints();
                                         }
                                       }});
}

// The handlers go first, since several of them use View(), which must not be reached once the view
// is detached.
void UIHomelandPresenter::DetachView(UIBaseView& view) {
  subscriptions.Clear();
  UIBasePresenter::DetachView(view);
}

// Must run after the view's nodes are loaded, as each helper is given a child of the view.
void UIHomelandPresenter::BindButtons() {
  UIHomelandView& view = View();
  m_uiShopButtonControl->Init(view.Child("Panel/Content_RB/btn_Shop"), -1, kShopTutorial, UIDefine::UIHomelandView);
  // A second control on the same shop button, differing from the first in its tutorial id. Both
  // have to be opened, updated and hidden together.
  m_uiShopButtonControl_1->Init(view.Child("Panel/Content_RB/btn_Shop"), -1, kShopTutorial_1, UIDefine::UIHomelandView);
  checkInGateViewControl = Make<UICheckInGateViewControl>(view.Child("Panel/Content_RM/btn_CheckInGate"));
  m_cloudSaveMarkControl->Init(view.Child("Panel/Content_RB/CloudMark"));
  m_propMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("Panel/Content_RB/btn_Prop"));
  m_populationMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("Panel/Content_RB/btn_Population"));
  m_mailMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("Panel/Content_RU/btn_Mail"));
  m_settingMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("Panel/Content_RU/btn_Setting"));
  m_arrowControl_Map.arrow = view.Part("Panel/btn_WorldMap").Get<UIArrowControl>("Arrows");
  m_arrowControl_Shop.arrow = view.Part("Panel/Content_RB/btn_Shop").Get<UIArrowControl>("Arrows");
}

void UIHomelandPresenter::RequestData() {
  View().ShowData(nullptr);
  m_uiShopButtonControl->RefreshShopButtonRedPoints();
  OnPopulationInfoChanged(-1);
  OnBindAccount();
}

// What is added to whileOpen here is cleared in OnPanelHide, so the arrow and illustration
// messages have no effect on a hidden panel.
void UIHomelandPresenter::OnPanelOpen() {
  whileOpen.Add(MSG_ARROWS_SHOW_MAP, {this, &UIHomelandPresenter::ShowMapArrows});
  whileOpen.Add(MSG_ARROWS_SHOW_SHOP, {this, &UIHomelandPresenter::ShowShopArrows});
  whileOpen.Add(MSG_ARROWS_HIDE_MAP, {this, &UIHomelandPresenter::HideMapArrows});
  whileOpen.Add(MSG_ARROWS_HIDE_SHOP, {this, &UIHomelandPresenter::HideShopArrows});
  whileOpen.Add(MSG_ILLUSTRACTION_FLY_ANIMATION, {this, &UIHomelandPresenter::OnPlayIllustractionAni});
  whileOpen.Add(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED, {this, &UIHomelandPresenter::OnPropsInfoChanged});
  RequestGiftData();
  m_cloudSaveMarkControl->OnOpenView();
  if (checkInGateViewControl) checkInGateViewControl->OnPanelOpen();
  m_uiShopButtonControl->OnPanelOpen();
  m_uiShopButtonControl_1->OnPanelOpen();
  // The count may have changed while the panel was hidden and its message not heard, so the dot is
  // brought up to date on opening.
  OnPropsInfoChanged();
}

void UIHomelandPresenter::OnPanelHide() {
  whileOpen.Clear();
  // The arrow is hidden directly because HideMapArrows does nothing while the map guide is
  // showing, and the guide's arrow has to go with the panel too.
  if (m_arrowControl_Map.arrow) m_arrowControl_Map.arrow->HideArrow();
  if (checkInGateViewControl) checkInGateViewControl->OnPanelClose();
  m_uiShopButtonControl->OnPanelHide();
  m_uiShopButtonControl_1->OnPanelHide();
}

void UIHomelandPresenter::OnUpdate(float deltaTime) {
  m_uiShopButtonControl->OnUpdate(deltaTime);
  m_uiShopButtonControl_1->OnUpdate(deltaTime);
}

// The button opens the world map over the homeland: its outpost buttons lead to the camps and its home button back
// to the player's island. Before the first outpost was complete it led straight into that outpost, whose own map
// button only leads back here, which left the player no way home from either.
void UIHomelandPresenter::OnWorldMapBtnClick() {
  // The player has found the button, so the hint is no longer needed. During the guide this call
  // leaves the arrow alone.
  HideMapArrows();
  UIManager& views = UIManager::GetInstance();
  const int state = GameControl::GetCurrentStateId();
  if (!views.PanelIsOpen(UIDefine::UIWorldMapView)) {
    views.Open(UIDefine::UIWorldMapView, Make<UIWorldMapModel>(m_currentLevelID, state));
  }
  // The id is -1 unless the map guide is showing, and in that case the click is the step it waits
  // for. It is reported even if the world map was already open.
  if (m_tutorialEventID_Map != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialEventID_Map);
}

void UIHomelandPresenter::OnShopBtnClick() {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new)) {
    // The first tab and goods are chosen before the shop opens and travel with the model, so the
    // shop can start on what the red point was about.
    const auto [tab, goods] = HandleShopSwitchTab();
    const Ptr<UIShopModel_new> model = Make<UIShopModel_new>();
    model->ShopTab_FirstShow = static_cast<ShopTabType>(tab);
    model->GoodsID_FirstShow = goods;
    Notify(MSG_UI_SHOP_OPEN, model);
    if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->shopControl_new)
      player->shopControl_new->CommonFunction->OpenShopInHomeland();
  }
  // The arrow goes whether or not this click opened the shop.
  HideShopArrows();
}

// Nothing to point at: the special packages when there are any, else the lucky draw.
std::pair<int, int> UIHomelandPresenter::HandleShopSwitchTab() {
  using enum eShopRedPointsType;
  // The kinds are tried in the order written in the loop, and the first with an entry wins. If
  // free goods list tab 3 with goods 12 and 15, and a monthly card is waiting too, the result is
  // tab 3 and goods 12. A tab without goods gives 0.
  const ShopRedPointsResult& result = m_shopRedPointsControl->CheckShopRedPoints(HomeLandLevelID, false);
  // The button's own red points are refreshed along with the check, so the dot matches the state
  // the tab was chosen from.
  m_uiShopButtonControl->RefreshShopButtonRedPoints();
  for (const eShopRedPointsType kind : {KARA_REWARD, FREE_GOODS_CAN_COLLECT, DAIYL_BOX, MONTHLY_CARD, NEW_MARK}) {
    const OrderedMap<int, std::vector<int>>* tabs = result.Find(kind);
    if (!tabs || tabs->Empty()) continue;
    const auto& [tab, goods] = *tabs->begin();
    return {tab, goods.empty() ? 0 : goods.front()};
  }
  // The special packages are looked at after the loop, and just for being present: their tab is
  // fixed, and no goods are singled out.
  if (result.Contains(SPECIAL_TABLE)) return {static_cast<int>(ShopTabType::SpecialPackageTab), 0};
  return {static_cast<int>(ShopTabType::KaraTab), 0};
}

// The flag is flipped first, so the icon, the sound and the tip below all read the new state.
void UIHomelandPresenter::OnLockBtnClick() {
  SetLockMap(!LockMap());
  View().SetLockFlag(LockMap());
  SoundManager::GetInstance().PlayTableSound(LockMap() ? kLockedSound : kUnlockedSound);
  UICommonTools::GetInstance().ShowCameraLockTips(LockMap());
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LockView);
}

// The click is reported even when the view was already open and nothing new is opened.
void UIHomelandPresenter::OnPropBtnClick() {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIIllustrationView)) views.Open(UIDefine::UIIllustrationView);
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Props);
}

void UIHomelandPresenter::OnPopulationBtnClick() {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIPopulationView)) views.Open(UIDefine::UIPopulationView);
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Work);
}

void UIHomelandPresenter::OnHeroBtnClick() {
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Hero);
  UIManager::GetInstance().Open(UIDefine::UIHeroView);
}

void UIHomelandPresenter::OnSettingBtnClick() { UIManager::GetInstance().Open(UIDefine::UISettingView); }

void UIHomelandPresenter::OnMailBtnClick() { UIManager::GetInstance().Open(UIDefine::UIMailView); }

// The setting button keeps its dot until the first-bind award has been collected. Without a player
// or user data the award counts as not collected and the dot shows.
void UIHomelandPresenter::OnBindAccount() {
  if (!m_settingMsgControl) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const bool collected = player && player->userDataProxy && player->userDataProxy->GetFirstBindAwardIsAlreadyCollect();
  collected ? m_settingMsgControl->HideRedPoint() : m_settingMsgControl->ShowRedPoint();
}

// Without a mail system the dot is hidden.
void UIHomelandPresenter::OnMailInfoChanged() {
  if (!m_mailMsgControl) return;
  const Ptr<MailSystemControl>& mail = GameServer::GetInstance().mailSystemControl;
  mail && mail->IsShowMailPoint() ? m_mailMsgControl->ShowRedPoint() : m_mailMsgControl->HideRedPoint();
}

// Counts what can be unlocked for the level the map holds now, so one unlockable entry is enough
// for the dot. Without a map the count is 0.
void UIHomelandPresenter::OnPropsInfoChanged() {
  if (!m_propMsgControl) return;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const int count = map ? UIIllustrationViewHelper::GetCanUnlockCount(map->LevelId()) : 0;
  count >= 1 ? m_propMsgControl->ShowRedPoint() : m_propMsgControl->HideRedPoint();
}

// The population's dot: whether the map holds as many like characters or articles as a merge needs.
void UIHomelandPresenter::OnPopulationInfoChanged(int tableID) {
  // The population is judged just in the homeland state; changes on other maps are ignored.
  if (GameControl::GetCurrentStateId() != GAME_STATE_LEVEL_HOMELAND) return;
  if (tableID != -1) {
    // An article whose merge row has a TEMP other than "1" is never counted by the pass, so its
    // change cannot move the dot. An id of -1 names no article and goes straight on to the
    // recount.
    const TableRow merge("table_merge", tableID);
    if (merge && merge.Text("TEMP") != "1") return;
  }
  // A pass already waiting will see this change too, as it reads the sprites after its wait. Ten
  // messages in one frame thus cost one pass instead of ten.
  if (m_isHandlingPopulationData) return;
  StartRoutine(this, PopulationPass());
}

// Counts living sprites by table id and shows the dot as soon as one id reaches the number a merge
// needs. With 3 needed and the ids 12, 12, 40, 12, the fourth sprite brings 12 to three and ends
// the loop.
Routine UIHomelandPresenter::PopulationPass() {
  m_isHandlingPopulationData = true;
  // The two frames leave time for further changes to arrive, and they are all covered by the count
  // that follows.
  co_await NextFrame();
  co_await NextFrame();
  charactersCount.Clear();
  const GameServer& server = GameServer::GetInstance();
  const Ptr<SpriteProxy>& registry = server.spriteProxy;
  if (!registry || !m_populationMsgControl) {
    // Every way out has to clear this flag, or OnPopulationInfoChanged would never start another
    // pass.
    m_isHandlingPopulationData = false;
    co_return;
  }
  const Ptr<Player>& player = server.player;
  // Without the player's settings a merge is taken to need three.
  const int need = player && player->settingProxy ? player->settingProxy->GetMergeNeedCount() : 3;
  bool enough = false;
  for (const Ptr<BaseSprite>& sprite : registry->GetAllSprites()) {
    if (sprite->MonitorDead()) continue;
    int id = -1;
    // Creatures are counted by the ID column of their table row, articles by their own table id
    // and just while they stand on normal cells. Other sprites keep -1 and are passed over.
    if (sprite->IsType(GAMEOBJECT_SPRITE_BIOLOGY)) {
      id = TableRow("table_creature", sprite->TableID()).Int("ID", -1);
    } else if (sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) {
      const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
      if (!article || !article->IsOnNormalCells()) continue;
      id = sprite->TableID();
    }
    if (id == -1) continue;
    const TableRow merge("table_merge", id);
    // An id counts when it has a merge row with TEMP "1" that belongs to a chain.
    if (!merge || merge.Text("TEMP") != "1" || merge.Int("ChainGroupID", -1) == -1) continue;
    if (merge.Int("NextID", -1) <= 0) continue;  // the last of its chain merges into nothing
    // The reference points into the map, so the increment below is stored there and carries over
    // to the next sprite with this id.
    int& count = charactersCount.GetOrAdd(id);
    if (++count >= need) {
      enough = true;
      break;
    }
  }
  enough ? m_populationMsgControl->ShowRedPoint() : m_populationMsgControl->HideRedPoint();
  m_isHandlingPopulationData = false;
}

// Does nothing while the arrow is already up, so repeated messages neither restart the tween nor
// add a second timer.
void UIHomelandPresenter::ShowMapArrows() {
  if (m_isShowTutorial_Map || m_arrowControl_Map.running || !m_arrowControl_Map.arrow) return;
  m_arrowControl_Map.arrow->StartTween();
  m_arrowControl_Map.running = true;
  m_arrowControl_Map.timeout = StartRoutine(this, HideLater(&m_arrowControl_Map, true));
}

// Ignored during the map guide, which keeps the arrow up until TutorialEndFunc says it has ended.
void UIHomelandPresenter::HideMapArrows() {
  if (m_isShowTutorial_Map || !m_arrowControl_Map.running) return;
  if (m_arrowControl_Map.arrow) m_arrowControl_Map.arrow->HideArrow();
  m_arrowControl_Map.running = false;
  // The timer has to stop along with the arrow. If an arrow were hidden after 2 seconds and shown
  // again at 3, the old timer would take the new one away at 5, after just 2 seconds.
  if (m_arrowControl_Map.timeout) m_arrowControl_Map.timeout->Stop();
}

// Works as the map's arrow does, but no guide holds this one, so it has no tutorial check.
void UIHomelandPresenter::ShowShopArrows() {
  if (m_arrowControl_Shop.running || !m_arrowControl_Shop.arrow) return;
  m_arrowControl_Shop.arrow->StartTween();
  m_arrowControl_Shop.running = true;
  m_arrowControl_Shop.timeout = StartRoutine(this, HideLater(&m_arrowControl_Shop, false));
}

void UIHomelandPresenter::HideShopArrows() {
  if (!m_arrowControl_Shop.running) return;
  if (m_arrowControl_Shop.arrow) m_arrowControl_Shop.arrow->HideArrow();
  m_arrowControl_Shop.running = false;
  if (m_arrowControl_Shop.timeout) m_arrowControl_Shop.timeout->Stop();
}

// Goes through the same hide method as a click does, so the running mark is cleared as well and
// the arrow can be shown again later.
Routine UIHomelandPresenter::HideLater(ArrowHint*, bool map) {
  co_await Seconds(kArrowSeconds);
  map ? HideMapArrows() : HideShopArrows();
}

// The world-map guide holds the map's arrow while it shows.
void UIHomelandPresenter::TutorialEndFunc(int id, bool isShow) {
  // Called both when the guide starts and when it ends, with isShow telling which; other tutorials
  // are ignored.
  if (id != MapTutorialEventId) return;
  m_isShowTutorial_Map = isShow;
  // With the panel closed the arrow is left alone, but the flag and the id are still recorded for
  // later clicks and hides.
  const bool open = UIManager::GetInstance().PanelIsOpen(UIDefine::UIHomelandView);
  if (isShow) {
    if (open && m_arrowControl_Map.arrow) m_arrowControl_Map.arrow->StartTween();
    m_tutorialEventID_Map = id;
  } else {
    if (open && m_arrowControl_Map.arrow) m_arrowControl_Map.arrow->HideArrow();
    m_tutorialEventID_Map = -1;
  }
}

// Clear runs even when there was no icon for the table id, so the helper starts empty for the next
// one.
void UIHomelandPresenter::OnPlayIllustractionAni(int tableId, Vec3 worldPos) {
  if (!m_propMsgControl || !m_propMsgControl->CanFlyAnimation()) return;
  if (const Ref<platform::Node> icon = m_illustractionAni->GetInstance(tableId)) {
    m_propMsgControl->FlyAnimation(icon, worldPos);
  }
  m_illustractionAni->Clear();
}

void UIHomelandView::OnCtor() {
  m_uiPanelLayer = UIPanelLayer::Main;
  presenter = MakePresenter<UIHomelandPresenter>();
}

// Wires the clicks once per load. Each handler is bound to the presenter's raw pointer, which the
// view's own presenter member keeps alive.
void UIHomelandView::OnLoaded() {
  UIHomelandPresenter* p = presenter.Get();
  OnClick("Panel/btn_WorldMap", {p, &UIHomelandPresenter::OnWorldMapBtnClick});
  OnClick("Panel/Content_RU/btn_Setting", {p, &UIHomelandPresenter::OnSettingBtnClick});
  OnClick("Panel/Content_RU/btn_Mail", {p, &UIHomelandPresenter::OnMailBtnClick});
  OnClick("Panel/Content_RM/btn_Newbie", {p, &UIHomelandPresenter::OnNewbieBtnClick});
  OnClick("Panel/Content_RM/btn_LuckyRainbow_0", {p, &UIHomelandPresenter::OnLuckyRainbow_0BtnClick});
  OnClick("Panel/Content_RM/btn_LuckyRainbow_1", {p, &UIHomelandPresenter::OnLuckyRainbow_1BtnClick});
  OnClick("Panel/Content_RM/btn_MysteriousGiftPack_0", {p, &UIHomelandPresenter::OnGiftPack_0BtnClick});
  OnClick("Panel/Content_RM/btn_MysteriousGiftPack_1", {p, &UIHomelandPresenter::OnGiftPack_1BtnClick});
  OnClick("Panel/Content_RM/btn_ThreeOnePack", {p, &UIHomelandPresenter::OnThreeOnePackBtnClick});
  OnClick("Panel/Content_RM/btn_ThreeDaysValuePack", {p, &UIHomelandPresenter::OnThreeDaysValuePackBtnClick});
  OnClick("Panel/Content_RM/btn_MysteryJar", {p, &UIHomelandPresenter::OnMysteryJarBtnClick});
  OnClick("Panel/Content_RB/btn_Population", {p, &UIHomelandPresenter::OnPopulationBtnClick});
  OnClick("Panel/Content_RB/btn_Prop", {p, &UIHomelandPresenter::OnPropBtnClick});
  OnClick("Panel/Content_RB/btn_Hero", {p, &UIHomelandPresenter::OnHeroBtnClick});
  OnClick("Panel/Content_RB/btn_Lock", {p, &UIHomelandPresenter::OnLockBtnClick});
  // Before the shop button's own controls, which then find the shop open.
  OnClick("Panel/Content_RB/btn_Shop", {p, &UIHomelandPresenter::OnShopBtnClick});
  // Comes after the clicks above, since it adds the shop button's own controls and their order
  // matters.
  presenter->BindButtons();
  lockParticle = SetupParticle(Part("Panel/Content_RB/btn_Lock").Child("ui_activtymain_01"));
}

// The presenter is opened first. The level part below runs just when a UILevelModel is passed,
// while the subscriptions at the end are added either way.
void UIHomelandView::OnOpen(const Ptr<IUIModel>& args) {
  presenter->OnPanelOpen();
  UIManager& views = UIManager::GetInstance();
  // A button whose screen this game does not have stays away, rather than do nothing.
  Show("Panel/Content_RB/btn_Population", views.IsRegistered(UIDefine::UIPopulationView));
  Show("Panel/Content_RB/btn_Prop", views.IsRegistered(UIDefine::UIIllustrationView));
  Show("Panel/Content_RU/btn_Mail", views.IsRegistered(UIDefine::UIMailView));
  Show("Panel/Content_RU/btn_Setting", views.IsRegistered(UIDefine::UISettingView));
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) {
    // Stored before anything else because the world map is later opened with this level id.
    presenter->m_currentLevelID = level->levelId;
    presenter->OnPropsInfoChanged();
    presenter->OnMailInfoChanged();
    presenter->RequestData();
    SetLockFlag(LockMap());
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player && player->physical) SePhysicalNum(player->physical->Physical());
    SetWorldMapBtnShow();
  }
  // Added on every opening and cleared in OnHide; without the clearing, each message would be
  // handled once more after every reopening.
  subscriptions.Add(MSG_LOCK_CAMERA, {this, &UIHomelandView::LockCameraTips});
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIHomelandView::SystemOpenFunc});
  subscriptions.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, &UIHomelandView::OnCoinFlyIn});
  subscriptions.Add(MSG_MAIL_REFRESHICONREDPOINT, {presenter.Get(), &UIHomelandPresenter::OnMailInfoChanged});
}

// Sends icons flying from a screen point to the world map button. Their number is capped: a gain
// of 3 sends three, a gain of 30 sends five. A count below 1, as when something is spent, sends
// none.
void UIHomelandView::OnCoinFlyIn(int64_t type, int count, Vec3 screenPosition, const Action<float>&) const {
  constexpr int kMostIcons = 5;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (count < 1 || !camera) return;
  // The fly message takes a map cell as its start, so the screen point is turned into a world
  // point, put on the plane z = 0 and then converted to a cell.
  Vec3 world = camera->ScreenToWorldPoint(screenPosition);
  world.z = 0;
  Notify(MSG_UI_FLY_ITEM, 0, type, std::min(count, kMostIcons), Action<UIAnimationOutput>(),
         GlobalGrid::ConvertWorldToCell(world), std::string("btn_WorldMap/icon"), 1.0f);
}

// The arrows are hidden through their own methods first, which also stop their timers, before the
// presenter drops its open-time messages.
void UIHomelandView::OnHide() {
  subscriptions.Clear();
  presenter->HideShopArrows();
  presenter->HideMapArrows();
  presenter->OnPanelHide();
}

void UIHomelandView::Update(float deltaTime) {
  UpdatePhysicalSlider();
  presenter->OnUpdate(deltaTime);
}

// Takes away buttons that depended on the former user. The hero button can come back through
// SystemOpenFunc.
void UIHomelandView::OnChangeUser() {
  Hide("Panel/Content_RB/btn_Hero");
  Hide("Panel/Content_RM/btn_Newbie");
  Hide("Panel/Content_RM/btn_LuckyRainbow_0");
  Hide("Panel/Content_RM/btn_LuckyRainbow_1");
}

void UIHomelandView::OnOpenAnimationDone() {
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_HOMELAND, 0, 0);
  presenter->HideMapArrows();
  if (presenter->m_isShowTutorial_Map) presenter->ShowMapArrows();
}

// The two icons are opposites, so exactly one of them is shown.
void UIHomelandView::SetLockFlag(bool locked) const {
  const UIElement lock = Part("Panel/Content_RB/btn_Lock");
  lock.Show("img_icon_lock", locked);
  lock.Show("img_icon", !locked);
}

// The text is looked up with TryChild first, so a layout without it is left alone.
void UIHomelandView::SePhysicalNum(int physical) const {
  if (TryChild("Panel/btn_WorldMap/img_Bg/text_Num")) SetText("Panel/btn_WorldMap/img_Bg/text_Num", ToText(physical));
}

// The button's picture changes once the first outpost is complete. The two pictures sit
// differently: the earlier one is raised by 30.5, the later one is centred on its anchor.
void UIHomelandView::SetWorldMapBtnShow() const {
  const bool complete = FirstOutpostComplete();
  SetSprite("Panel/btn_WorldMap/icon", complete ? "ui_argb_main_shijie2" : "ui_argb_main_shijie1");
  const Ref<Node> icon = Child("Panel/btn_WorldMap/icon");
  if (platform::RectLayout* place = icon->GetComponent<platform::RectLayout>().Get()) {
    place->SetAnchoredPosition(complete ? Vec2(0, 0) : Vec2(0, 30.5f));
  }
  // The size is taken from the sprite, so this has to follow SetSprite; before it, the icon would
  // keep the former picture's size.
  Get<platform::Image>("Panel/btn_WorldMap/icon")->SetNativeSize();
}

// The season pass's energy bonus, shown on the button while the player has a pass.
void UIHomelandView::UpdatePhysicalSlider() const {
  // Called from Update every frame, so the bonus needs no message of its own to stay current.
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const bool hasPass = pass && pass->HasPass();
  const Ref<Node> slider = Child("Panel/btn_WorldMap/slider_Buff");
  // The node is switched just when its state differs, which spares a SetActive call on every
  // frame.
  if (slider->ActiveSelf() != hasPass) slider->SetActive(hasPass);
  if (!hasPass) return;
  // The torch buff, of the season's whole stamina buff.
  const Ptr<PassInfo>& season = pass->CurPassBundle()->PassInfo;
  // A missing season counts as a total of 0, and the check below then gives an empty bar instead
  // of dividing by zero. With a torch buff of 15 out of 60, the bar stands at 0.25 and the text
  // reads "+15%".
  const float total = season ? static_cast<float>(std::abs(season->PhyBuffTotal)) : 0.f;
  SetProgress("Panel/btn_WorldMap/slider_Buff", total > 0 ? std::abs(pass->TorchBuff()) / total : 0.f);
  SetText("Panel/btn_WorldMap/slider_Buff/text", Format("+{0}%", pass->TorchBuff()));
}

void UIHomelandView::LockCameraTips() {
  const Ref<Node> lock = Child("Panel/Content_RB/btn_Lock");
  // A shake still running is left to finish, so a burst of messages within its second gives one
  // shake and one particle burst.
  if (lockShake.IsPlaying()) return;
  lockShake = platform::TweenShakePosition(*lock, kShakeSeconds, {.strength = {20, 20, 0}});
  if (!lockParticle) return;
  // Stopped before playing, so that the effect starts over instead of carrying on from an earlier
  // run.
  if (lockParticle->IsPlaying()) lockParticle->Stop();
  lockParticle->Play();
}

// Either of the two systems brings up the hero button, provided the hero screen is registered.
// This method never hides it.
void UIHomelandView::SystemOpenFunc(int systemID, int64_t) {
  if ((systemID == 103 || systemID == 104) && UIManager::GetInstance().IsRegistered(UIDefine::UIHeroView)) {
    Show("Panel/Content_RB/btn_Hero");
  }
}

void UIHomelandView::SetMonthlycardActive(bool active) const { Show("Panel/Content_RM/btn_Monthlycard", active); }

}  // namespace fern
