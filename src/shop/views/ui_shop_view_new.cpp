/*
 * Runs the shop window: the tab bar, one scrolling page of goods cards for each tab, the refresh
 * row and the red dots. Opening stores a model, builds the tabs for the player's level and
 * switches to the model's first page; from then on each toggle goes through OnToggleValueChanged,
 * which shows or hides a page. Showing a page holds the tabs, refills its cards and plays their
 * entrance, whose end releases the tabs and glides to the goods asked for. Pages are made once and
 * kept, so their bus handlers check Showing before they act.
 */
#include "shop/views/ui_shop_view_new.h"

#include <algorithm>
#include <utility>
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "tutorial/messages.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/widgets/toggle.h"
#include "shop/messages.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_shop_cards.h"
#include "shop/views/ui_shop_model_new.h"
#include "shop/views/ui_shop_presenter_new.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/play_animation_by_order.h"
#include "ui/motion/play_animation_element.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/scroll_rect_slide_to_target.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int kShopSystem = 204;
constexpr int kPetsShopSystem = 210;
constexpr int kSpriteSourceShopBubble = 35;
constexpr int kTabSoundRow = 3;  // the sound table's row of a tab's sound
// The refresh row's line of text: the page's words across the row, or the countdown beside the refresh price.
constexpr float kWideRefreshLine = 1300;
constexpr float kNarrowRefreshLine = 920;
// Where the line's middle stands while the refresh price or the pass's badge stands right of it: its words end well
// before the Golden Pass button begins, which a finger reaching for the button would otherwise touch.
constexpr float kRefreshLineLeft = -250;

Ptr<ShopControl_new> Shop() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->shopControl_new : nullptr;
}

UIShopTableDataCenter& Tables() { return UIShopTableDataCenter::GetInstance(); }

// The shop is opened by a different system row in the pets' state, 210 instead of 204. Both the
// open check and the closed message must use this ID, or they would speak of different shops.
int ShopSystemId() {
  return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_PETS_EDEN ? kPetsShopSystem : kShopSystem;
}

}  // namespace

// The presenter.

UIShopPresenter_new::UIShopPresenter_new() : m_shopRedPointsControl(Make<UIShopRedPointsControl>()) {}

UIShopPresenter_new::~UIShopPresenter_new() = default;

void UIShopPresenter_new::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_UI_SHOP_OPEN, {this, &UIShopPresenter_new::OpenShopCallback});
  subscriptions.Add(MSG_UI_SHOP_SWITCH_2_TARGET_TAB, {this, &UIShopPresenter_new::SWITCH_2_TargetTab});
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIShopPresenter_new::TutorialEventFunc});
}

// Works only while the window is open. It writes the page and the goods into the model, as an
// opening would, and runs the same switch, so the page's entrance ends by gliding to the goods.
void UIShopPresenter_new::TutorialEventFunc(int guideId, bool show) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new) || !m_model) return;
  const int goodsId = weakGuideHelper.GetGoodsID(guideId);
  if (goodsId == -1) return;
  // Takes the first of the goods' pages that the level shows. With none, page stays -1:
  // SwitchPanelOnOpen then opens the level's first page, and the search below finds no panel for
  // -1 and sets no arrow.
  int page = -1;
  for (const int tab : UIShopTableDataCenter::GetInstance().GetTabIDsByGoodsID(goodsId)) {
    if (std::ranges::find(CurrentTabIDs, tab) != CurrentTabIDs.end()) {
      page = tab;
      break;
    }
  }
  m_model->ShopTab_FirstShow = static_cast<ShopTabType>(page);
  m_model->GoodsID_FirstShow = goodsId;
  // The page shown until now gives way.
  if (CurrentSelectedTabID != page && CurrentSelectedTabID != -1) OnToggleValueChanged(CurrentSelectedTabID, false);
  SwitchPanelOnOpen();
  // The trio's page keeps its cards in KaraPanelView and not in TabScrollPanelDic, so it is
  // searched apart.
  if (page == UIShopKaraPanelView::ShopTabID && KaraPanelView) {
    for (const Ptr<UIShopCommonGoodsCardView>& card : KaraPanelView->GoodsCards()) {
      if (card->GoodsTableData && card->GoodsTableData->goodsID == goodsId) return card->ShowTutorialArrow(show);
    }
    return;
  }
  const Ptr<UIShopTabScrollPanelView>* panel = TabScrollPanelDic.Find(page);
  if (!panel || !*panel) return;
  for (const auto& [type, cards] : (*panel)->Cards()) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) {
      if (!card->GoodsTableData || card->GoodsTableData->goodsID != goodsId) continue;
      if (auto* common = dynamic_cast<UIShopCommonGoodsCardView*>(card.Get())) common->ShowTutorialArrow(show);
      // Leaves only the cards of this style; the other styles are still searched.
      break;
    }
  }
}

bool UIShopPresenter_new::ShopFeatureOpen() {
  const Ptr<SystemManagement>& systems = GameServer::GetInstance().systemManagement;
  return systems && systems->IsSystemOpen(ShopSystemId());
}

void UIShopPresenter_new::OpenShopCallback(const Ptr<UIShopModel_new>& model) {
  const auto entrance = model ? model->ShopEntranceType : eShopEntranceType::Other;
  if (ShopFeatureOpen() || entrance == eShopEntranceType::ToolBar_Diamond ||
      entrance == eShopEntranceType::PopupView_LackDiamond) {
    UIManager::GetInstance().Open(UIDefine::UIShopView_new, model ? model : Make<UIShopModel_new>());
    return;
  }
  // The closed shop's message is looked up under the same ID that the open check used. A row
  // without a key gives no message, and the parameter is passed on only when the row has one.
  const TableRow row("table_system_open", ShopSystemId());
  const std::string key = row.Text("Key");
  if (key.empty()) return;
  const std::string parameter = row.Text("OpenPara0");
  UICommonTools::GetInstance().ShowCommonTips(parameter.empty() ? Localize(key) : Localize(key, parameter));
}

void UIShopPresenter_new::OnOpenView() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Set before the tabs are built, since both the tabs and the pages' goods are chosen by level.
  // It is -1 without a player or a level, and the red dots are then not counted.
  CurrentLevelID = player ? player->GetCurrentLevelID().value_or(-1) : -1;
  RefreshShopTabs(CurrentLevelID);
  if (const Ptr<ShopControl_new> shop = Shop()) {
    shop->PageRefreshFunction->StarAllSchedule();
    shop->MonthlyCardFunction->StartMonthlyCardSchedule();
  }
  // Raised before the routine starts, because the routine's loop tests it first and would
  // otherwise end at once.
  RefreshRedPoints = true;
  StartRoutine(this, HandleRedPointsFunc());
}

void UIShopPresenter_new::OnHideView() {
  // A tap kept from this visit must not switch the page on the next one.
  m_tabTappedWhileHeld = -1;
  if (const Ptr<ShopControl_new> shop = Shop()) {
    shop->PageRefreshFunction->StopAllSchedule();
    shop->MonthlyCardFunction->StopMonthlyCardSchedule();
  }
  Notify(MSG_SHOP_BUBBLE_END);
  for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
    if (item->m_shopTabID == -1) continue;
    // The page is switched off before its tab is hidden: HideItem resets the tab's ID to -1, after
    // which the page could no longer be named.
    OnToggleValueChanged(item->m_shopTabID, false);
    item->HideItem();
  }
  if (m_model) m_model->OnHideCB();
  RefreshRedPoints = false;
}

void UIShopPresenter_new::RefreshShopTabs(int levelID) {
  CurrentTabIDs = Tables().GetShopTabIDsByLevelID(levelID);
  const auto entrance = m_model ? m_model->ShopEntranceType : eShopEntranceType::Other;
  // While the shop itself is closed, a diamond entrance leaves only the diamond page on the bar,
  // whatever the level would show.
  if (!ShopFeatureOpen() &&
      (entrance == eShopEntranceType::ToolBar_Diamond || entrance == eShopEntranceType::PopupView_LackDiamond))
    CurrentTabIDs = {static_cast<int>(ShopTabType::DiamondTab)};
  View().RefreshToggles(CurrentTabIDs);
}

// A page that the level does not show falls back on its first page.
void UIShopPresenter_new::SwitchPanelOnOpen() {
  int first = static_cast<int>(m_model->ShopTab_FirstShow);
  if (std::ranges::find(CurrentTabIDs, first) == CurrentTabIDs.end() && !CurrentTabIDs.empty()) {
    first = CurrentTabIDs.front();
    // The fallback is written back to the model, because OnOpenAnimationDone_card compares its own
    // page with this value before it looks for the goods to glide to.
    m_model->ShopTab_FirstShow = static_cast<ShopTabType>(first);
  }
  // The marked tab and the page are set separately: the loop makes the bar agree with the choice,
  // and the call after it opens the page.
  for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
    item->SetSelected("", item->effective && item->m_shopTabID == first);
  }
  OnToggleValueChanged(first, true);
}

// The one way a page is shown or hidden, whether by a tap, an opening, a guide or the window's
// closing. Tabs outside the current list are ignored. Switching off leaves CurrentSelectedTabID
// alone; only switching on moves it.
void UIShopPresenter_new::OnToggleValueChanged(int tabID, bool on) {
  Logger::Log(Logger::StrFormat("shopTabID = {0}, active = {1}", tabID, on));
  if (std::ranges::find(CurrentTabIDs, tabID) == CurrentTabIDs.end()) return;
  if (on) {
    CurrentSelectedTabID = tabID;
    View().SetTimerPart(tabID);
  }
  // The trio's page has a fixed panel in the window and a class of its own, made on the first
  // toggle of its tab and kept afterwards.
  if (tabID == UIShopKaraPanelView::ShopTabID) {
    if (!KaraPanelView) {
      KaraPanelView = Make<UIShopKaraPanelView>();
      KaraPanelView->Init(View().Child("KaraPanel"), View(), *this);
    }
    if (on) {
      SetTabTogglesInteractable(false);
      KaraPanelView->Refresh();
      KaraPanelView->PanelAppear();
    } else {
      KaraPanelView->Hide();
    }
    return;
  }
  Ptr<UIShopTabScrollPanelView>* found = TabScrollPanelDic.Find(tabID);
  // A page is cloned on the first toggle of its tab, on or off, and found in the dictionary from
  // then on, with its cards ready for reuse.
  const Ptr<UIShopTabScrollPanelView> page = found ? *found : TabScrollPanelDic.Set(tabID, View().MakePage(tabID));
  if (on) {
    // The hold must come before the refill. RefreshGoodsItems releases the tabs itself when the
    // page has nothing to show, and a hold placed after that would have no entrance to end it.
    SetTabTogglesInteractable(false);
    page->RefreshGoodsItems();
    page->Showing = true;
    page->SetActive(true);
    page->PanelAppear();
  } else {
    page->Showing = false;
    page->SetActive(false);
  }
}

void UIShopPresenter_new::SetTabTogglesInteractable(bool interactable) {
  for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
    if (const Ref<platform::Toggle> toggle = item->Root()->GetComponent<platform::Toggle>())
      toggle->SetInteractable(interactable);
  }
  if (!interactable) return;
  // The tab tapped while they were held is taken now, as a tap on it would be.
  const int tapped = std::exchange(m_tabTappedWhileHeld, -1);
  for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
    // Hidden tabs are passed over, so a tap on a tab that has left the bar since is forgotten.
    if (tapped == -1 || item->m_shopTabID != tapped || !item->Root()->ActiveInHierarchy()) continue;
    const Ref<platform::Toggle> toggle = item->Root()->GetComponent<platform::Toggle>();
    if (toggle && !toggle->IsOn()) toggle->SetOn(true);
  }
}

// Only one tap is kept: a later one overwrites it, so after taps on tabs 3 and 5 the release opens
// 5.
void UIShopPresenter_new::KeepTabTapped(int tabID) { m_tabTappedWhileHeld = tabID; }

// Switches the toggle rather than the page, so that the tab's own handler opens the page and the
// bar stays in step with it.
void UIShopPresenter_new::SWITCH_2_TargetTab(ShopTabType tab) {
  for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
    if (item->m_shopTabID != static_cast<int>(tab)) continue;
    if (const Ref<platform::Toggle> toggle = item->Root()->GetComponent<platform::Toggle>()) toggle->SetOn(true);
  }
}

void UIShopPresenter_new::OnClickRefreshBtn() {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(CurrentSelectedTabID);
  if (!tab) return;
  const int price = tab->manualRefreshPrice;
  auto confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_REFRESH_SHOP,
                                            Localize("商店其他文字key14", price), ToNumber(PayType::DIAMOND),
                                            static_cast<float>(price));
  confirm->title = Localize("商店其他文字key15");
  confirm->CoinObtainPath = BI::ObtainPath::新家园_商店刷新;
  // Copied now, since the selected tab may be another by the time the player answers; the refresh
  // goes to the page whose price was shown.
  const int page = CurrentSelectedTabID;
  confirm->AddButtonCB(PopUpButtonType::BUY, {this, [page](bool paid) {
                                                if (!paid) return;
                                                if (const Ptr<ShopControl_new> shop = Shop())
                                                  shop->PageRefreshFunction->ManualRefreshPage(page);
                                              }});
  Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
}

// Counts the goods that want a red dot and sets each tab's number, again and again until
// OnHideView lowers the flag. With no level it only waits.
Routine UIShopPresenter_new::HandleRedPointsFunc() {
  while (RefreshRedPoints) {
    bool counted = false;
    if (CurrentLevelID != -1) {
      const ShopRedPointsResult& result = m_shopRedPointsControl->CheckShopRedPoints(CurrentLevelID, false);
      // The counts are added up below, so they must start from nothing on each pass or the numbers
      // would grow every time.
      m_tabRedPointsCountDic.Clear();
      for (const auto& [kind, tabs] : result) {
        if (kind == eShopRedPointsType::NONE) continue;
        for (const auto& [tab, goods] : tabs) {
          // A tab's goods are summed over all kinds of red dot: two goods of one kind and one of
          // another give the tab 3.
          m_tabRedPointsCountDic.GetOrAdd(tab) += static_cast<int>(goods.size());
          counted = true;
        }
      }
      for (const Ptr<UIShopTabItemView>& item : TabItemViewList) {
        // A tab without an entry gets 0, which takes away a dot left from an earlier pass.
        if (item->effective) item->SetRedPoint(m_tabRedPointsCountDic.GetOr(item->m_shopTabID, 0));
      }
    }
    // Looks again after a second while some tab has an entry, and after five when none has.
    co_await Seconds(counted ? 1.0f : 5.0f);
  }
}

// A tab.

UIShopTabItemView::UIShopTabItemView(const Ref<Node>& item, UIShopPresenter_new& owner)
    : UIElement(item), presenter(owner) {
  // A tab with no page ignores its toggle. Both directions reach the presenter, so the page being
  // left is hidden too, but the sound and the click event belong to switching on alone.
  OnToggle("", {this, [this](bool on) {
                  if (m_shopTabID == -1) return;
                  presenter.OnToggleValueChanged(m_shopTabID, on);
                  if (!on) return;
                  SoundManager::GetInstance().PlayTableSound(kTabSoundRow);
                  BIEventHelper::SendInterfaceClickEvent(BI::Interface_Click::商城充值界面, ToText(m_shopTabID));
                }});
  // A tab tapped while the tabs are held, as while the shop opens and its first page's cards fly in, is kept for
  // when they take taps again.
  if (const Ref<platform::Toggle> toggle = root->GetComponent<platform::Toggle>()) {
    // A held toggle refuses the click instead of changing, so this is the only word of such a tap.
    toggle->onClickRefused.Add({this, [this] {
                                  if (m_shopTabID != -1) presenter.KeepTabTapped(m_shopTabID);
                                }});
  }
}

// Gives this tab a page, whichever it had before. An ID without a table row hides the tab, and an
// empty title or icon name leaves what the template shows.
void UIShopTabItemView::Refresh(int tabID) {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(tabID);
  if (!tab) return HideItem();
  m_shopTabID = tabID;
  if (const std::string title = Localize(tab->tabNameKey); !title.empty()) SetText("Text", title);
  if (!tab->tabIconName.empty() && TryChild("Icon")) SetSprite("Icon", tab->tabIconName);
  root->SetActive(true);
  root->SetName(Format("TabItem_{0}", tabID));
  effective = true;
}

void UIShopTabItemView::HideItem() {
  // The ID of -1 marks the tab as free: its toggle, the kept tap and the closing of the window all
  // pass it over until Refresh gives it a page.
  m_shopTabID = -1;
  root->SetActive(false);
  root->SetName("TabItem");
  effective = false;
}

void UIShopTabItemView::SetRedPoint(int count) {
  Show("RedPoint", count > 0);
  if (const Ref<Node> text = TryChild("RedPoint/text_Count")) UIElement(text).SetText("", count);
}

// The window.

void UIShopView_new::OnCtor() { presenter = MakePresenter<UIShopPresenter_new>(); }

// The grass is loaded once and kept hidden until the opening animation ends. The birth animations'
// lengths are read here because GrowGrass has to know how long to wait before the idle loop.
void UIShopView_new::OnLoaded() {
  OnClick("btn_Refresh", {presenter.Get(), &UIShopPresenter_new::OnClickRefreshBtn});
  OnClick("btn_Pass", {this, &UIShopView_new::OnClickGetPassVipBtn});
  m_grass_l = Make<SpineUIController>();
  m_grass_r = Make<SpineUIController>();
  m_grass_l->LoadResources("ui_grass_SkeletonData", Child("Grass_l"));
  m_grass_r->LoadResources("ui_grass_SkeletonData", Child("Grass_r"));
  for (const Ptr<SpineUIController>& grass : {m_grass_l, m_grass_r}) {
    grass->SetSize(Vec3(1));
    grass->Hide();
  }
  m_grassBirthTime_l = m_grass_l->GetAnimationDuration("grass_birth_l");
  m_grassBirthTime_r = m_grass_r->GetAnimationDuration("grass_birth_r");
}

void UIShopView_new::OnOpenAnimationDone() {
  StartRoutine(this, GrowGrass(m_grass_l, "grass_birth_l", "grass_idle_l", m_grassBirthTime_l));
  StartRoutine(this, GrowGrass(m_grass_r, "grass_birth_r", "grass_idle_r", m_grassBirthTime_r));
}

// The arguments are taken by value because the routine outlives the call that starts it: idle is
// read after the wait, when a reference to the caller's temporary string would be dead.
Routine UIShopView_new::GrowGrass(Ptr<SpineUIController> grass, std::string birth, std::string idle, float birthTime) {
  // Set before the grass is displayed, so it does not appear in the pose of an earlier animation.
  grass->SetAnimation(birth, false);
  grass->Display();
  co_await Seconds(birthTime);
  grass->SetAnimation(idle, true);
}

void UIShopView_new::RefreshLocalization() { SetLocalized("btn_Pass", "主界面激活按钮文字1"); }

void UIShopView_new::OnClickGetPassVipBtn() {
  // The shop hands over its own closing as a callback, so the receiver of the message decides
  // whether and when the window goes.
  Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>{this, [] { UIManager::GetInstance().Close(UIDefine::UIShopView_new); }});
}

void UIShopView_new::OnOpen(const Ptr<IUIModel>& args) {
  presenter->m_model = args.As<UIShopModel_new>();
  if (!presenter->m_model) presenter->m_model = Make<UIShopModel_new>();
  // A model that names no page opens the special packages. If the level does not show that page
  // either, SwitchPanelOnOpen takes the level's first one.
  if (presenter->m_model->ShopTab_FirstShow == ShopTabType::None)
    presenter->m_model->ShopTab_FirstShow = ShopTabType::SpecialPackageTab;
  // Must come before the switch: it fills CurrentTabIDs, against which the first page is checked
  // and without which OnToggleValueChanged would ignore it.
  presenter->OnOpenView();
  presenter->SwitchPanelOnOpen();
}

void UIShopView_new::OnHide() {
  presenter->OnHideView();
  // Ends a GrowGrass still waiting, which would otherwise start the idle loop on grass that has
  // been hidden. The birth animations are then set again for the next opening.
  StopRoutines(this);
  m_grass_l->Hide();
  m_grass_r->Hide();
  m_grass_l->SetAnimation("grass_birth_l", false);
  m_grass_r->SetAnimation("grass_birth_r", false);
}

// Reuses the tabs made so far and clones the template only for those missing. Going from three
// pages to five makes two more tabs; going back to three hides the last two and keeps them.
void UIShopView_new::RefreshToggles(const std::vector<int>& tabs) {
  const Ref<Node> pattern = Child("TabItem");
  std::vector<Ptr<UIShopTabItemView>>& items = presenter->TabItemViewList;
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (i >= items.size()) items.push_back(Make<UIShopTabItemView>(pattern->Clone(pattern->Parent()), *presenter));
    items[i]->Refresh(tabs[i]);
  }
  for (size_t i = tabs.size(); i < items.size(); ++i) items[i]->HideItem();
  if (const Ref<PlayAnimationByOrder> bar = Child("TabBar")->GetComponent<PlayAnimationByOrder>()) {
    // An entrance still running from an earlier refresh is stopped, so that the bar plays it from
    // the start with the new tabs.
    bar->Stop();
    bar->Play(-1);
  }
}

// Sets the refresh row for the chosen page. A refreshGroup of -1 means the page does not renew by
// the clock: it shows its description and no pass part, while the others leave the line to the
// countdown.
void UIShopView_new::SetTimerPart(int tabID) {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(tabID);
  if (!tab) return;
  const Ref<platform::RectLayout> line = Get<platform::RectLayout>("text_Refresh");
  if (tab->refreshGroup == -1) {
    SetText("text_Refresh", Localize(tab->tabDescKey));
    if (line) line->SetSize(platform::Axis::X, kWideRefreshLine);
    SetShopBuffShow(false);
  } else {
    // Emptied so that the last page's words do not stand there until this page's schedule message
    // brings the countdown through SetRefreshTimer.
    SetText("text_Refresh", "");
    // Narrower, to leave room for the pass's badge or button beside the refresh price.
    if (line) line->SetSize(platform::Axis::X, kNarrowRefreshLine);
    SetShopBuffShow(true);
  }
  SetRefreshButton(tab->manualRefreshPrice);
  // With nothing beside it, the line stands under the middle of the cards; beside the refresh price it keeps left.
  if (line) {
    // A page without a clock may still have a refresh price. The line is centred only when both
    // are absent; only its x changes and its height is kept.
    const bool alone = tab->refreshGroup == -1 && tab->manualRefreshPrice <= 0;
    line->SetAnchoredPosition({alone ? 0 : kRefreshLineLeft, line->AnchoredPosition().y});
  }
}

// With the pass's better track its buff shows; without it, while a pass runs, the button that offers it.
void UIShopView_new::SetShopBuffShow(bool show) {
  // Both parts are hidden first, so at most one of them shows afterwards, and none on a page
  // without a clock or for a player without a pass.
  Hide("UIPassVipBuffPart");
  Hide("btn_Pass");
  if (!show) return;
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  if (pass && pass->IsVip()) {
    Show("UIPassVipBuffPart");
    // The badge lies deep in the refresh row, so its label is found from the badge: a path from the view would
    // have to name every node between.
    Part("UIPassVipBuffPart").SetText("text", Format("{0}%", pass->_ShopBuff()));
  } else if (pass && pass->HasPass()) {
    Show("btn_Pass");
    // After the season's end the button only says that the pass can no longer be bought.
    SetGrey("btn_Pass", pass->SeasonOver());
  }
}

void UIShopView_new::SetRefreshButton(int price) {
  // A price of 0 or less means that the page cannot be refreshed by hand.
  Show("btn_Refresh", price > 0);
  if (price > 0) Get<UIBuyButton>("btn_Refresh")->SetButton(PayType::DIAMOND, static_cast<float>(price));
}

// Writes the page's description followed by the time left. A negative time leaves the line as it
// was.
void UIShopView_new::SetRefreshTimer(int tabID, int seconds) {
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(tabID);
  if (seconds < 0 || !tab) return;
  SetText("text_Refresh",
          Localize(tab->tabDescKey) + " " + TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds));
}

void UIShopView_new::SetEmptyPanelActive(bool active) { Show("EmptyPanel", active); }

// The clone is placed beside the template, under the same parent, and named after its tab to tell
// the pages apart in the scene.
Ptr<UIShopTabScrollPanelView> UIShopView_new::MakePage(int tabID) {
  const Ref<Node> pattern = Child("TabScrollPanel");
  const Ref<Node> page = pattern->Clone(pattern->Parent());
  page->SetName(Format("TabScrollPanel_{0}", tabID));
  return Make<UIShopTabScrollPanelView>(page, *this, *presenter, tabID);
}

// Makes only the card's logic; its node comes from MakeCardObject, and Init joins the two. Unknown
// styles give null, which PlaceCard takes as a card to leave out.
Ptr<UIShopGoodsCardBaseView> UIShopView_new::GetGoodsCardView(UIShopGoodsCardType type) {
  switch (type) {
    case UIShopGoodsCardType::GroupIconCard: return Make<UIShopGroupIconCardView>();
    case UIShopGoodsCardType::KaraGiftCard: return Make<UIShopKaraGiftCardView>();
    case UIShopGoodsCardType::CommonGoodsCard: return Make<UIShopCommonGoodsCardView>();
    case UIShopGoodsCardType::MultiGoodsCard: return Make<UIShopMultiGoodsCardView>();
    default: return nullptr;
  }
}

// Clones the template of a card style into the list. The trio's gift card has a view class but no
// template here, so asking for it logs an error and returns null, as an unknown style does.
Ref<UIElement::Node> UIShopView_new::MakeCardObject(UIShopGoodsCardType type, const Ref<Node>& parent) const {
  const char* name = type == UIShopGoodsCardType::MultiGoodsCard    ? "MultiGoodsCard"
                     : type == UIShopGoodsCardType::CommonGoodsCard ? "CommonGoodsCard"
                     : type == UIShopGoodsCardType::GroupIconCard   ? "GroupIconCard"
                                                                    : nullptr;
  if (!name) {
    Logger::LogError(Logger::StrFormat("UIShopView_new: no card template for the card style {0}", ToNumber(type)));
    return nullptr;
  }
  const Ref<Node> card = Child(name)->Clone(parent);
  card->SetActive(true);
  card->SetAsLastSibling();
  return card;
}

Vec3 UIShopView_new::GetViewCenterPosition() const { return Child("Bg")->Position(); }

Vec3 UIShopView_new::GetBubblePosition() const { return Child("BubbleAnchor")->Position(); }

// A page.

UIShopTabScrollPanelView::UIShopTabScrollPanelView(const Ref<Node>& page, UIShopView_new& view,
                                                   UIShopPresenter_new& presenter, int tabID)
    : UIElement(page), m_shopView(view), m_shopPresenter(presenter), m_shopTableID(tabID) {
  m_transContent = Child("Content");
  // Plays the cards' entrance. Its end is reported to OnOpenAnimationDone_card, which is what
  // releases the tabs after a page has been filled.
  m_playAniByOrder = m_transContent->GetOrAddComponent<PlayAnimationByOrder>();
  m_playAniByOrder->OnAllElementDoneCallback = {this, &UIShopTabScrollPanelView::OnOpenAnimationDone_card};
  m_scrollRectSlideToTarget = page->GetOrAddComponent<ScrollRectSlideToTarget>();
  // The slide helper needs the scroll view, its viewport and its content together, so all three
  // are set only when the page has a scroll view.
  if (const Ref<platform::ScrollView> scroll = page->GetComponent<platform::ScrollView>()) {
    m_scrollRectSlideToTarget->scrollRect = scroll;
    m_scrollRectSlideToTarget->Viewport = &scroll->Viewport();
    m_scrollRectSlideToTarget->Content = scroll->Content();
  }
  const ShopTabTableData* tab = Tables().ShopTabTableDataDic.Find(tabID);
  m_showTableGroupID = tab ? tab->refreshGroup : -1;
  m_willRefreshTab = m_showTableGroupID != -1;
  // The subscriptions last as long as the page and not just while it is seen; the handlers
  // therefore check Showing themselves.
  subscriptions.Add(MSG_UI_SHOP_CARD_REFRESH, {this, &UIShopTabScrollPanelView::CardRefreshFunc});
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_FLY_BUBBLE, {this, &UIShopTabScrollPanelView::NotifyFlyBubbleFunc});
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH_SCHEDULE,
                    {this, &UIShopTabScrollPanelView::ShopPageRefreshScheduleFunc});
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_PAGE_REFRESH, {this, &UIShopTabScrollPanelView::ShopPageRefreshFunc});
}

UIShopTabScrollPanelView::~UIShopTabScrollPanelView() = default;

void UIShopTabScrollPanelView::SetActive(bool active) { root->SetActive(active); }

// Refills the page from the start: hides every card, fetches the goods for the level group by
// group, places a card for each in order, and starts the entrance. Cards are reused by style, and
// the order of PlaceCard calls becomes the order in the list.
void UIShopTabScrollPanelView::RefreshGoodsItems() {
  // A running entrance still works on the old set of cards, so it is stopped before they are
  // hidden and given other goods.
  if (m_playAniByOrder->Playing()) m_playAniByOrder->Stop();
  m_hasGroupIconCard = false;
  m_hasDayLimitCard = false;
  for (auto& [type, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) card->HideCard(false);
  }
  // Shown in advance, so that both early returns below leave the empty panel standing; it is
  // hidden once there are groups to place.
  m_shopView.SetEmptyPanelActive(true);
  const Ptr<ShopControl_new> shop = Shop();
  // Without cards no entrance is played, so nothing would release the tabs later. Each early
  // return has to do it itself.
  if (!shop) return m_shopPresenter.SetTabTogglesInteractable(true);
  const StorageDictionary<int, StorageList<int>> groups =
      shop->GetTabGoodsIDsFunction->GetTabEffectiveGoodsIDs(m_shopTableID, m_shopPresenter.CurrentLevelID);
  if (groups.Empty()) return m_shopPresenter.SetTabTogglesInteractable(true);
  m_shopView.SetEmptyPanelActive(false);
  OrderedMap<UIShopGoodsCardType, int> used;
  headers.clear();
  // A group adds at most one header, so this room is enough and emplace_back never moves the rows.
  // Cards refer to their row by pointer, and a moved row would leave a header card pointing at
  // freed memory.
  headers.reserve(groups.Keys().size());
  for (const auto& [groupID, goodsIds] : groups) {
    const ShopGroupTableData* group = Tables().ShopGroupTableDataDic.Find(groupID);
    if (!group) continue;
    std::vector<int> ordered(goodsIds.begin(), goodsIds.end());
    if (group->groupIconID != -1) m_hasGroupIconCard = true;
    // Within a group the locked goods go behind the open ones, and both keep their order: 11, 12,
    // 13, 14 with 12 and 13 locked become 11, 14, 12, 13. The flag stays up once a group with an
    // icon has come, so later groups are sorted as well.
    if (m_hasGroupIconCard) {
      std::vector<int> locked;
      std::erase_if(ordered, [&](int id) {
        if (shop->UnlockFunction->GetGoodsUnlockState(id)) return false;
        locked.push_back(id);
        return true;
      });
      ordered.insert(ordered.end(), locked.begin(), locked.end());
    }
    for (size_t position = 0; position < ordered.size(); ++position) {
      const ShopGoodsTableData* goods = Tables().Goods(ordered[position]);
      if (!goods || !shop->OnShelfGoodsShowOrNotFunction->CheckOnShelfGoodsShowOrNot(goods->goodsID)) continue;
      if ((goods->subFunctionType == SubFunctionType::COMMON_GOODS ||
           goods->subFunctionType == SubFunctionType::DAILY_BOX) &&
          goods->limitType == LimitedType::LIMIT_BY_DAY)
        m_hasDayLimitCard = true;
      if (position == 0 && group->groupIconID != -1) {
        // A header is a goods row made up here, with just an icon, a name and a style, so that
        // PlaceCard can treat it like any other card. It is placed before the group's first goods.
        ShopGoodsTableData& header = headers.emplace_back();
        header.goodsIconID = group->groupIconID;
        header.goodsNameKey = group->groupNameKey;
        header.cardStyle = UIShopGoodsCardType::GroupIconCard;
        PlaceCard(header, used);
      }
      PlaceCard(*goods, used);
    }
  }
  // Without headers the groups read as one list, so the locked cards of all of them go to its end.
  // With headers this would tear locked goods away from their group, which is why they were sorted
  // inside it above.
  if (!m_hasGroupIconCard) {
    for (auto& [type, cards] : m_goodsCardViewsDic) {
      for (const Ptr<UIShopGoodsCardBaseView>& card : cards) {
        if (card->Showing() && !card->Unlocked) card->Root()->SetAsLastSibling();
      }
    }
  }
  // The first seven cards fly in one after another, the rest at once; the tabs take taps again at the end.
  constexpr int kAnimatedCards = 7;
  m_playAniByOrder->Play(kAnimatedCards);
  for (auto& [type, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) card->OnOpenAnimationStart();
  }
}

void UIShopTabScrollPanelView::OnOpenAnimationDone_card() {
  // From here the player may change pages again; a tab tapped during the entrance is opened by
  // this call.
  m_shopPresenter.SetTabTogglesInteractable(true);
  for (auto& [type, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) card->OnOpenAnimationDone();
  }
  const Ptr<UIShopModel_new>& model = m_shopPresenter.m_model;
  // Only the page the model names looks for the goods to glide to. The request is cleared once
  // met, so the next refill of this page does not pull the list back to the same card.
  if (!model || static_cast<int>(model->ShopTab_FirstShow) != m_shopTableID) return;
  for (auto& [type, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) {
      if (!card->GoodsTableData || card->GoodsTableData->goodsID != model->GoodsID_FirstShow) continue;
      SlideTo(model->GoodsID_FirstShow);
      model->ShopTab_FirstShow = ShopTabType::None;
      model->GoodsID_FirstShow = 0;
      return;
    }
  }
}

// Glides the list until the goods' card stands in the middle, as far as the row allows. A finger on the screen keeps
// the row as it is drawn: the glide is not made under it, and stops where it stands when one comes down.
void UIShopTabScrollPanelView::SlideTo(int goodsID) {
  if (goodsID <= 0 || !m_scrollRectSlideToTarget || !m_transContent) return;
  for (const Ref<Node>& child : m_transContent->ChildList()) {
    // Finds the card by its node's name, which must be the goods' ID as text. Hidden nodes are
    // skipped, because cards kept for reuse stay among the children.
    if (child->ActiveSelf() && child->Name() == ToText(goodsID)) {
      m_scrollRectSlideToTarget->StartSlide(platform::RectLayout::Of(*child));
      return;
    }
  }
}

// Puts a goods row on the next free card of its style, and makes a new card when the style has
// none left. The caller's used map counts the cards taken in this refill.
void UIShopTabScrollPanelView::PlaceCard(const ShopGoodsTableData& goods, OrderedMap<UIShopGoodsCardType, int>& used) {
  const UIShopGoodsCardType type = goods.cardStyle;
  // The count before the increment is the card's index: the third goods of a style takes index 2,
  // which is reused when the style already has three cards and made anew when it has two.
  const int index = used.GetOrAdd(type)++;
  std::vector<Ptr<UIShopGoodsCardBaseView>>& cards = m_goodsCardViewsDic.GetOrAdd(type);
  if (index < static_cast<int>(cards.size())) {
    cards[static_cast<size_t>(index)]->Refresh(goods);
    // Moving each card to the end as it is placed makes the list follow the order of the calls,
    // though reused cards stood elsewhere before.
    cards[static_cast<size_t>(index)]->Root()->SetAsLastSibling();
    return;
  }
  const Ptr<UIShopGoodsCardBaseView> card = UIShopView_new::GetGoodsCardView(type);
  const Ref<Node> object = card ? m_shopView.MakeCardObject(type, m_transContent) : nullptr;
  // Goods whose style has no view class or no template are left out, and no card is stored for
  // them.
  if (!object) return;
  card->Init(object, &m_shopPresenter, m_shopTableID);
  card->Refresh(goods);
  object->SetAsLastSibling();
  cards.push_back(card);
}

// The row goes back to its first card. Setting the content's own x to 0 stood it past that end, and it sprang back by
// itself while the cards flew in. A finger coming down on the way ends the glide at the first card at once: stopped
// where it stood, the row stayed off its start for the whole visit, and a press took whatever card was left there.
void UIShopTabScrollPanelView::PanelAppear() {
  constexpr float kBackToStart = 0.1f;
  const Ref<platform::ScrollView> scroll = root ? root->GetComponent<platform::ScrollView>() : nullptr;
  if (scroll && !(m_scrollRectSlideToTarget && m_scrollRectSlideToTarget->SlideTo({0, 1}, kBackToStart, true))) {
    // Used when there is no slide helper or it does not take the glide. Movement is stopped first,
    // so that leftover speed does not carry the row away from the start again.
    scroll->StopMovement();
    scroll->SetHorizontalPosition(0);
  }
  for (auto& [type, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) card->OnCardAppear();
  }
}

void UIShopTabScrollPanelView::ShopPageRefreshScheduleFunc(int group, int seconds) {
  // Countdown messages come for a refresh group and not for a tab, so the page compares its own
  // group. Only the visible page may write, since all pages share the one refresh line.
  if (Showing && group == m_showTableGroupID && m_willRefreshTab) m_shopView.SetRefreshTimer(m_shopTableID, seconds);
}

// Refills the visible page when its goods have been renewed. Hidden pages need nothing, as they
// are refilled when they are next shown.
void UIShopTabScrollPanelView::ShopPageRefreshFunc(int tabID) {
  if (!Showing || tabID != m_shopTableID || !m_willRefreshTab) return;
  RefreshGoodsItems();
  SetActive(true);
}

// Refreshes one card in place, without a new order or entrance. The goods' style narrows the
// search to one list, and the group is compared as well as the ID, so that a card of the same
// goods in another group is not taken for it.
void UIShopTabScrollPanelView::CardRefreshFunc(int goodsID, int groupID) {
  if (!Showing) return;
  const ShopGoodsTableData* goods = Tables().Goods(goodsID);
  if (!goods) return;
  std::vector<Ptr<UIShopGoodsCardBaseView>>* cards = m_goodsCardViewsDic.Find(goods->cardStyle);
  if (!cards) return;
  for (const Ptr<UIShopGoodsCardBaseView>& card : *cards) {
    if (card->GoodsTableData && card->GoodsTableData->goodsID == goodsID && card->GoodsGroupID == groupID) {
      card->Refresh(*card->GoodsTableData);
      return;
    }
  }
}

void UIShopTabScrollPanelView::NotifyFlyBubbleFunc(int goodsID, int id, UIShopBubbleType type, const Action<>& sent) {
  if (!Showing) return;
  // The bubble starts from the middle of the window unless a showing card of these goods is found.
  // The first such card gives the start, and later matches do not replace it.
  Vec3 start = m_shopView.GetViewCenterPosition();
  bool found = false;
  for (const auto& [cardType, cards] : m_goodsCardViewsDic) {
    for (const Ptr<UIShopGoodsCardBaseView>& card : cards) {
      if (!found && card->Showing() && card->GoodsTableData && card->GoodsTableData->goodsID == goodsID) {
        start = card->Root()->Position();
        found = true;
      }
    }
  }
  Notify(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData{.uIShopBubbleType = type,
                                                   .id = id,
                                                   .itemType = -1,
                                                   .count = 1,
                                                   .toLevelId = -1,
                                                   .bubbleUIPos = m_shopView.GetBubblePosition(),
                                                   .itemUIPos = start,
                                                   .sourceType = kSpriteSourceShopBubble,
                                                   .bubbleId = -1});
  // Called after the bubble has been announced, to tell the sender so. A page that is not showing
  // returns earlier and does not call it.
  sent();
}

}  // namespace fern
