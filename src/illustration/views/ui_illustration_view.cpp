/*
 * Runs a three-level browser of tabs, the sub-tabs of the current tab and the chains of the
 * current sub-tab. The presenter fills one id list per level from the top down, because each list
 * depends on the index chosen in the level above. The view builds one row object per id at the
 * same index, and the recycling scroll views bind those rows to nodes through the refresh and hide
 * callbacks. A tap goes from the node's button through the row to the presenter, which moves an
 * index, requests the lists below it again and has the view refill them. A tap on a waiting member
 * unlocks it, redraws the rows that show its count and then pays its coins.
 */
#include "illustration/views/ui_illustration_view.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/messages.h"
#include "illustration/subtab_relation.h"
#include "illustration/ui_illustration_view_helper.h"
#include "illustration/views/ui_illustration_model.h"
#include "map/map_transfer.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/recycle_scroll_view_animations.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr const char* kTabView = "Panel/TopScrollPanel/Scroll View";
constexpr const char* kSubtabView = "Panel/LeftScrollPanel/Scroll View";
constexpr const char* kChainView = "Panel/ChainScrollPanel/Scroll View";
constexpr const char* kClose = "BG";
constexpr const char* kEffect = "Panel/ChainScrollPanel/Effect/vfx_iconunlock01";
constexpr const char* kEffectPanel = "Panel/ChainScrollPanel/Effect";
// Level id of the book used when no map is open, or when the relation does not know the open map's
// level.
constexpr int kHomeBook = 9999;
// Seconds from OnOpen to the first request and fill. The delay is marked unscaled, so the game's
// time scale does not stretch it.
constexpr float kOpeningDelay = 0.2f;

// The values are those of the ChainType column in table_encyclopaedia and are cast straight from
// it in GetChainItem, so they must not be renumbered apart from the table.
enum class IllustrationChainType { Normal = 1, Hero = 2, Activity = 3 };

const SubtabRelation& Relation() { return SubtabRelation::Get(); }
IllustrationRuntimeController& Book() { return IllustrationRuntimeController::Get(); }
int GroupType(int subtabId) { return TableRow("table_encyclopaedia_group", subtabId).Int("Type", 1); }

// A linear search that gives the first match, or -1 when the id is absent. Callers either clamp
// the -1 to 0 or test for it.
int IndexOf(const std::vector<int>& ids, int id) {
  const auto found = std::ranges::find(ids, id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// Nodes are recycled between rows, so the old listeners go before the new one is added. Without
// the Clear, one tap would also fire the handler of the row that used the node before.
void BindClick(const UIElement& element, std::string_view path, const Action<>& action) {
  const Ref<platform::Button> button = element.Child(path)->GetComponent<platform::Button>();
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(action);
}

void ClearClick(const UIElement& element, std::string_view path) {
  if (const Ref<platform::Node> node = element.TryChild(path)) {
    if (const Ref<platform::Button> button = node->GetComponent<platform::Button>()) button->onClick.Clear();
  }
}

// The number is written only while the badge shows, so a count of 0 hides the badge and leaves its
// old text underneath.
void SetRed(const UIElement& element, int count) {
  element.Show("Red", count >= 1);
  if (count >= 1) element.SetText("Red/Number", count);
}

}  // namespace

// The tabs.

void UIIllustrationTabItem::Init(int levelId, int tab, int index, const ClickCB& cb) {
  // Only stores what the row stands for. No node is bound yet; that happens in Refresh, which may
  // run many times with different nodes as the list scrolls.
  LevelID = levelId;
  Tab = tab;
  Index = index;
  clickCallBack = cb;
}

// The root is set first because every later call reaches its parts through it. Both backgrounds
// get the same handler although SetSelected shows one at a time: a tap on the tab already selected
// must arrive too, since OnTabClick uses it to jump to something waiting.
void UIIllustrationTabItem::Refresh(const Ref<Node>& go, bool selected) {
  root = go;
  BindClick(*this, "SelectedBg", {this, &UIIllustrationTabItem::OnClick});
  BindClick(*this, "UnSelectedBg", {this, &UIIllustrationTabItem::OnClick});
  SetSelected(selected);
  RefreshLocalization();
  const std::string icon = OrEmpty(TableDatas::GetData("table_encyclopaedia_page", Tab, "TabIcon"));
  if (!icon.empty()) SetSprite("Icon", icon);
  SetRedNum();
}

void UIIllustrationTabItem::RefreshLocalization() const {
  if (root) SetText("Name", Localize(OrEmpty(TableDatas::GetData("table_encyclopaedia_page", Tab, "TabNameKey"))));
}

void UIIllustrationTabItem::SetSelected(bool selected) const {
  Show("SelectedBg", selected);
  Show("UnSelectedBg", !selected);
}

// Adds up the waiting members of every chain under the tab: chains with 2, 0 and 1 waiting give a
// badge of 3.
void UIIllustrationTabItem::SetRedNum() const {
  int count = 0;
  for (const int chain : Relation().GetChainsInTab(LevelID, Tab)) count += Book().GetCanUnlockCountInChain(chain);
  SetRed(*this, count);
}

// The handlers hold a pointer to this row, so they are removed before the node is given up for
// reuse. A row without a node returns at once, which makes a second Hide harmless.
void UIIllustrationTabItem::Hide() {
  if (!root) return;
  ClearClick(*this, "SelectedBg");
  ClearClick(*this, "UnSelectedBg");
  root = nullptr;
}

void UIIllustrationTabItem::OnClick() {
  if (clickCallBack) clickCallBack(Tab, Index);
}

// The sub-tabs.

void UIIllustrationSubtabItem::Init(int levelId, int tab, int subtab, int index, const ClickCB& cb) {
  LevelID = levelId;
  Tab = tab;
  Subtab = subtab;
  Index = index;
  clickCallBack = cb;
}

void UIIllustrationSubtabItem::Refresh(const Ref<Node>& go, bool selected) {
  root = go;
  BindClick(*this, "SelectedBg", {this, &UIIllustrationSubtabItem::OnClick});
  BindClick(*this, "UnSelectedBg", {this, &UIIllustrationSubtabItem::OnClick});
  SetSelected(selected);
  SetImage();
  SetRedNum();
}

void UIIllustrationSubtabItem::SetSelected(bool selected) const {
  Show("SelectedBg", selected);
  Show("UnSelectedBg", !selected);
}

// Sprite and size go to whichever of the two icon nodes the unlock state shows, and the other is
// hidden. A group of Type 2 gets a 140 by 140 icon, any other type 180 by 180.
void UIIllustrationSubtabItem::SetImage() const {
  const TableRow row("table_encyclopaedia_group", Subtab);
  const std::string icon = row.Text("Tab2_Icon");
  const float side = row.Int("Type", 1) == 2 ? 140.0f : 180.0f;
  const bool unlocked = UIIllustrationViewHelper::IsSubtabUnlock(LevelID, Tab, Subtab);
  const char* shown = unlocked ? "Icon/unlockIcon" : "Icon/lockIcon";
  Show("Icon/unlockIcon", unlocked);
  Show("Icon/lockIcon", !unlocked);
  if (!icon.empty()) SetSprite(shown, icon);
  if (platform::RectLayout* rect = platform::RectLayout::Of(*Child(shown))) rect->SetSize({side, side});
}

void UIIllustrationSubtabItem::SetRedNum() const {
  int count = 0;
  for (const int chain : Relation().GetChainsInSubtab(LevelID, Tab, Subtab)) {
    count += Book().GetCanUnlockCountInChain(chain);
  }
  SetRed(*this, count);
}

// A row that is scrolled out of sight has no node and therefore nothing to shake.
void UIIllustrationSubtabItem::Shake() const {
  if (!root) return;
  if (const Ref<platform::ClipPlayer> clips = Child("Icon")->GetComponent<platform::ClipPlayer>()) {
    clips->Play("UIIllustrationView_iconshake");
  }
}

void UIIllustrationSubtabItem::Hide() {
  if (!root) return;
  ClearClick(*this, "SelectedBg");
  ClearClick(*this, "UnSelectedBg");
  root = nullptr;
}

// Passes the ids along with the index: the presenter needs the ids for its lock check and the
// index to move the selection.
void UIIllustrationSubtabItem::OnClick() {
  if (clickCallBack) clickCallBack(Tab, Subtab, Index);
}

// The presenter.

void UIIllustrationPresenter::CorrectLevelID() {
  // Must run before any list is requested, since all of them are looked up by LevelID.
  if (!Relation().HasLevelID(LevelID)) LevelID = kHomeBook;
}

// Finds the first sub-tab of the level that lists the chain. Both outputs stay -1 unless it
// returns true. In a sub-tab that shows only its key chain, any other chain has no row to scroll
// to, so it is not accepted as a target there.
bool UIIllustrationPresenter::TryGetAimByChainID(int chainId, int& tabId, int& subtabId) const {
  tabId = -1;
  subtabId = -1;
  for (const int tab : Relation().GetTabsInLevel(LevelID)) {
    for (const int subtab : Relation().GetSubtabs(LevelID, tab)) {
      const std::vector<int> chains = Relation().GetChainsInSubtab(LevelID, tab, subtab);
      if (std::ranges::find(chains, chainId) == chains.end()) continue;
      if (UIIllustrationViewHelper::GetSubtabShowChainType(subtab) == SubtabShowChainType::OnlyFirst &&
          SubtabRelation::GetKeyChain(subtab) != chainId) {
        return false;
      }
      tabId = tab;
      subtabId = subtab;
      return true;
    }
  }
  return false;
}

void UIIllustrationPresenter::RequestTab() {
  TabIDs = Relation().GetTabsInLevel(LevelID);
  std::ranges::sort(TabIDs);
}

// Unlocked sub-tabs come first, then ascending ids: with 3, 5 and 7 where 3 is locked, the order
// is 5, 7, 3. CurTabIndex must already be valid for the new TabIDs, because CurTabID uses at(),
// which throws when out of range; the empty list is handled apart for that reason.
void UIIllustrationPresenter::RequestSubtab() {
  SubtabIDs = TabIDs.empty() ? std::vector<int>() : Relation().GetSubtabs(LevelID, CurTabID());
  const int level = LevelID;
  const int tab = TabIDs.empty() ? 0 : CurTabID();
  std::ranges::sort(SubtabIDs, [level, tab](int a, int b) {
    const bool openA = UIIllustrationViewHelper::IsSubtabUnlock(level, tab, a);
    const bool openB = UIIllustrationViewHelper::IsSubtabUnlock(level, tab, b);
    return openA != openB ? openA : a < b;
  });
}

// Depends on TabIDs, SubtabIDs and both current indices, so it comes last of the three requests. A
// sub-tab of the OnlyFirst kind yields just its key chain.
void UIIllustrationPresenter::RequestChain() {
  ChainIDs.clear();
  if (SubtabIDs.empty()) return;
  const int subtab = CurSubtabID();
  if (UIIllustrationViewHelper::GetSubtabShowChainType(subtab) == SubtabShowChainType::OnlyFirst) {
    ChainIDs = {SubtabRelation::GetKeyChain(subtab)};
    return;
  }
  ChainIDs = Relation().GetChainsInSubtab(LevelID, CurTabID(), subtab);
  // Only groups of Type 1 are sorted, owned chains first and then by id. Other groups keep the
  // order the relation gives.
  if (GroupType(subtab) == 1) {
    std::ranges::sort(ChainIDs, [](int a, int b) {
      const bool ownedA = Book().IsOwnedChain(a);
      const bool ownedB = Book().IsOwnedChain(b);
      return ownedA != ownedB ? ownedA : a < b;
    });
  }
}

int UIIllustrationPresenter::GetTabIndex(int id) const { return IndexOf(TabIDs, id); }
int UIIllustrationPresenter::GetSubtabIndex(int id) const { return IndexOf(SubtabIDs, id); }
int UIIllustrationPresenter::GetChainIndex(int id) const { return IndexOf(ChainIDs, id); }

// Returns the first tab in display order with something to unlock, or -1. The two methods below do
// the same one level down each, for the current tab and the current sub-tab.
int UIIllustrationPresenter::GetCanUnlockTabIndex() const {
  for (int i = 0; i < static_cast<int>(TabIDs.size()); ++i) {
    if (UIIllustrationViewHelper::HasCanUnlockInTab(LevelID, TabIDs[i])) return i;
  }
  return -1;
}

int UIIllustrationPresenter::GetCanUnlockSubtabIndex() const {
  for (int i = 0; i < static_cast<int>(SubtabIDs.size()); ++i) {
    if (UIIllustrationViewHelper::HasCanUnlockInSubtab(LevelID, CurTabID(), SubtabIDs[i])) return i;
  }
  return -1;
}

int UIIllustrationPresenter::GetCanUnlockChainIndex() const {
  for (int i = 0; i < static_cast<int>(ChainIDs.size()); ++i) {
    if (Book().GetCanUnlockCountInChain(ChainIDs[i]) > 0) return i;
  }
  return -1;
}

// Settles where the book opens, level by level. An EnterChainID below 1 means no chain was asked
// for; then, or when the chain is not found, each level goes to its first entry with something
// waiting. Every search result is clamped, so -1 becomes 0, the first row.
void UIIllustrationPresenter::RequestData() {
  CorrectLevelID();
  int tabIndex = -1;
  int aimTab = -1;
  int aimSubtab = -1;
  bool target = false;
  if (EnterChainID < 1) {
    RequestTab();
    tabIndex = GetCanUnlockTabIndex();
  } else {
    target = TryGetAimByChainID(EnterChainID, aimTab, aimSubtab);
    RequestTab();
    tabIndex = target ? GetTabIndex(aimTab) : GetCanUnlockTabIndex();
  }
  CurTabIndex = std::max(tabIndex, 0);
  RequestSubtab();
  // The index is looked up only after RequestSubtab, because sorting unlocked sub-tabs to the
  // front decides where the target ends up.
  CurSubtabIndex = std::max(target ? GetSubtabIndex(aimSubtab) : GetCanUnlockSubtabIndex(), 0);
  RequestChain();
  GoToChainIndex = std::max(target ? GetChainIndex(EnterChainID) : GetCanUnlockChainIndex(), 0);
  // The target is used once, so a later request without a new OnOpen goes by what is waiting
  // instead.
  EnterChainID = -1;
}

// LevelID and EnterChainID are left alone because OnOpen sets both, and GoToChainIndex is worked
// out anew by RequestData.
void UIIllustrationPresenter::ClearData() {
  CurTabIndex = 0;
  CurSubtabIndex = 0;
  TabIDs.clear();
  SubtabIDs.clear();
  ChainIDs.clear();
}

void UIIllustrationPresenter::OnTabClick(int, int tabIndex) {
  UIIllustrationView& view = View();
  // Tapping the selected tab leads to its next unlock. With nothing waiting in the tab, nothing
  // moves. If the waiting sub-tab is already open, the list only scrolls to the chain; otherwise
  // that sub-tab is opened first.
  if (tabIndex == CurTabIndex) {
    const int subtab = GetCanUnlockSubtabIndex();
    if (subtab == -1) return;
    if (subtab == CurSubtabIndex) {
      const int chain = GetCanUnlockChainIndex();
      GoToChainIndex = std::max(chain, 0);
      if (chain != -1) view.ChainGoToItem(chain);
      return;
    }
    CurSubtabIndex = subtab;
    // The old rows are hidden before the refill, while chainItems still holds the objects bound to
    // the nodes. Refresh replaces those objects, and the hide callback could then no longer reach
    // them to clear their buttons.
    view.Clear(false, false, true);
    RequestChain();
    view.Refresh(false, false, true);
    view.SubtabGoToItem(subtab);
  } else {
    // A new tab changes both lower levels, so sub-tabs and chains are cleared while the old rows
    // exist. The index is then moved before RequestSubtab, which reads it.
    view.Clear(false, true, true);
    CurTabIndex = tabIndex;
    RequestSubtab();
    CurSubtabIndex = std::max(GetCanUnlockSubtabIndex(), 0);
    RequestChain();
    view.Refresh(false, true, true);
    view.ScrollUpSubView();
  }
  // Set before ScrollUpChainView, whose landing step reads it and runs at once when the list has
  // no slide animation.
  GoToChainIndex = std::max(GetCanUnlockChainIndex(), 0);
  view.ScrollUpChainView();
}

// A locked sub-tab only brings up a tip that depends on its group type, and the selection stays. A
// tap on the current sub-tab scrolls to the first waiting chain, and any other one is opened.
void UIIllustrationPresenter::OnSubtabClick(int tabId, int subtabId, int subtabIndex) {
  UIIllustrationView& view = View();
  if (!UIIllustrationViewHelper::IsSubtabUnlock(LevelID, tabId, subtabId)) {
    const int type = GroupType(subtabId);
    if (type == 1) UICommonTools::GetInstance().ShowCommonTips(Localize("图鉴-未解锁提示key1"));
    if (type == 2) UICommonTools::GetInstance().ShowCommonTips(Localize("图鉴-未解锁提示key2"));
  } else if (subtabIndex == CurSubtabIndex) {
    const int chain = GetCanUnlockChainIndex();
    GoToChainIndex = std::max(chain, 0);
    if (chain != -1) view.ChainGoToItem(chain);
  } else {
    CurSubtabIndex = subtabIndex;
    view.Clear(false, false, true);
    RequestChain();
    view.Refresh(false, false, true);
    GoToChainIndex = std::max(GetCanUnlockChainIndex(), 0);
    view.ScrollUpChainView();
  }
  // Shakes the icon in every case, the locked one included. It comes last because Refresh builds
  // new row objects, and the shake has to find the one now at this index.
  view.ShakeSubtabItem(subtabIndex);
}

// The status is the one the card had when it was drawn, so it serves as a first filter and the
// book is asked again before anything is paid.
void UIIllustrationPresenter::OnChainItemClick(int chainId, int tableId, int index, Vec2 screen,
                                               UIIllustrationItem::Status status) {
  if (status != UIIllustrationItem::Status::CanUnlock) return;
  // The entry pays only while it waits: a card of a chain that another sub-tab lists too, or one tapped again before
  // it was drawn anew, finds it open already.
  if (!Book().GetIllustraction(chainId, index).CanUnlock()) return;
  // The unlock comes before the payment, and a refusal ends the method with no coins given.
  if (!Book().TryUnlockIllustration(chainId, index)) return;
  UIIllustrationView& view = View();
  // Redrawn after the unlock, so that both badges count one less and the card shows its new state.
  // The chain's index may be -1 if the list no longer holds it, which RefreshChain ignores.
  view.RefreshTab(CurTabIndex);
  view.RefreshSubtab(CurSubtabIndex);
  view.RefreshChain(GetChainIndex(chainId));
  const TableRow merge("table_merge", tableId);
  const int type = merge.Int("RewardCoinType", 0);
  const int amount = merge.Int("RewardCoinNumber", 0);
  // Both columns must be at least 1 for a payment: type 2 with number 5 pays 5, while a missing
  // type or a number of 0 pays nothing. The effect and the sound below play either way.
  if (type >= 1 && amount >= 1) {
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(type), amount, Vec3(screen, 0), Action<float>());
    CoinHelper::OperationNumber(static_cast<int64_t>(type), amount, MonitorOperation::Plus, BI::ObtainPath::图鉴);
  }
  view.PlayEffect(screen);
  SoundManager::GetInstance().PlayOneshotSound("sound_finishlevel_04");
}

// The view.

void UIIllustrationView::OnCtor() { presenter = MakePresenter<UIIllustrationPresenter>(); }

// The scroll views must have their callbacks before any list is filled. Only the chain list gets a
// third one, because its rows differ in size and kind.
void UIIllustrationView::OnLoaded() {
  tabView = Get<RecycleScrollView>(kTabView);
  subtabView = Get<RecycleScrollView>(kSubtabView);
  chainView = Get<RecycleScrollView>(kChainView);
  tabView->Init({this, &UIIllustrationView::RefreshTabItem}, {this, &UIIllustrationView::HideTabItem});
  subtabView->Init({this, &UIIllustrationView::RefreshSubtabItem}, {this, &UIIllustrationView::HideSubtabItem});
  chainView->Init({this, &UIIllustrationView::RefreshChainItem}, {this, &UIIllustrationView::HideChainItem},
                  {this, &UIIllustrationView::ChainItemInfo});
  if (const Ref<platform::Node> effect = TryChild(kEffect))
    unlockEffect = effect->GetComponent<platform::ParticleSystem>();
  // Measured once here and handed to each chain row in RefreshChains.
  if (const platform::RectLayout* rect = platform::RectLayout::Of(*Child(kChainView))) viewWidth = rect->Width();
  OnClick(kClose, {this, [] { UIManager::GetInstance().Close(UIDefine::UIIllustrationView, false); }});
}

// During the opening delay the lists are still empty and there is nothing to refill; AfterOpening
// then fills the rows in the new language.
void UIIllustrationView::RefreshLocalization() {
  // The rows hold texts of the language they were filled in.
  if (IsOpen() && !presenter->TabIDs.empty()) Refresh(false, false, false);
}

// Without a model of the expected type the chain is -1, which RequestData takes as no target. Only
// the wishes are stored here; the lists are requested after the delay.
void UIIllustrationView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIIllustrationModel> model = args.As<UIIllustrationModel>();
  presenter->EnterChainID = model ? model->ChainID : -1;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  presenter->LevelID = map ? map->LevelId() : kHomeBook;
  platform::DelayedCall(kOpeningDelay, {this, &UIIllustrationView::AfterOpening}).SetUnscaled();
}

// The view may have been closed during the delay. Going on would fill lists that OnHide has
// already emptied.
void UIIllustrationView::AfterOpening() {
  if (!IsOpen()) return;
  presenter->RequestData();
  Refresh(true, true, true);
  ScrollUpTabView();
  ScrollUpSubView();
  ScrollUpChainView();
}

// The hide callbacks look rows up in the item vectors, so the lists are hidden before the vectors
// are cleared.
void UIIllustrationView::OnHide() {
  Clear(true, true, true);
  tabItems.clear();
  subtabItems.clear();
  chainItems.clear();
  presenter->ClearData();
}

// The flags are passed on as the reset argument of each scroll view and do not pick levels: the
// row objects of all three levels are rebuilt whatever the flags are.
void UIIllustrationView::Refresh(bool resetTab, bool resetSubtab, bool resetChain) {
  RefreshTabs(resetTab);
  RefreshSubtabs(resetSubtab);
  RefreshChains(resetChain);
}

void UIIllustrationView::Clear(bool tab, bool subtab, bool chain) {
  if (tab) tabView->HideItemList();
  if (subtab) subtabView->HideItemList();
  if (chain) chainView->HideItemList();
}

// The row at index i stands for TabIDs[i]. The callbacks and the selection test rely on that
// match.
void UIIllustrationView::RefreshTabs(bool reset) {
  tabItems.clear();
  for (int i = 0; i < static_cast<int>(presenter->TabIDs.size()); ++i) {
    const auto item = Make<UIIllustrationTabItem>();
    item->Init(presenter->LevelID, presenter->TabIDs[i], i, {presenter.Get(), &UIIllustrationPresenter::OnTabClick});
    tabItems.push_back(item);
  }
  tabView->RefreshItemList(static_cast<int>(tabItems.size()), reset);
}

void UIIllustrationView::RefreshSubtabs(bool reset) {
  subtabItems.clear();
  for (int i = 0; i < static_cast<int>(presenter->SubtabIDs.size()); ++i) {
    const auto item = Make<UIIllustrationSubtabItem>();
    item->Init(presenter->LevelID, presenter->CurTabID(), presenter->SubtabIDs[i], i,
               {presenter.Get(), &UIIllustrationPresenter::OnSubtabClick});
    subtabItems.push_back(item);
  }
  subtabView->RefreshItemList(static_cast<int>(subtabItems.size()), reset);
}

// With no chains the loop body never runs, so CurTabID and CurSubtabID, which throw on an empty
// list, are not called.
void UIIllustrationView::RefreshChains(bool reset) {
  chainItems.clear();
  for (int i = 0; i < static_cast<int>(presenter->ChainIDs.size()); ++i) {
    const Ptr<IUIIllustrationChainItem> item = GetChainItem(presenter->ChainIDs[i]);
    item->Init(presenter->LevelID, presenter->CurTabID(), presenter->CurSubtabID(), presenter->ChainIDs[i], i,
               {presenter.Get(), &UIIllustrationPresenter::OnChainItemClick}, viewWidth);
    chainItems.push_back(item);
  }
  chainView->RefreshItemList(static_cast<int>(chainItems.size()), reset);
}

// A missing or unknown ChainType gives a normal row.
Ptr<IUIIllustrationChainItem> UIIllustrationView::GetChainItem(int chainId) const {
  switch (static_cast<IllustrationChainType>(TableRow("table_encyclopaedia", chainId).Int("ChainType", 1))) {
    case IllustrationChainType::Hero: return Make<UIIllustrationChainHeroItem>();
    case IllustrationChainType::Activity: return Make<UIIllustrationChainActivityItem>();
    default: return Make<UIIllustrationChainNormalItem>();
  }
}

// The selection is compared at the moment of drawing, so redrawing a row is enough to show a
// changed CurTabIndex. An index past the rows is ignored, here and in the callbacks below.
void UIIllustrationView::RefreshTabItem(Ref<Node> go, int index) {
  if (index < static_cast<int>(tabItems.size())) tabItems[index]->Refresh(go, index == presenter->CurTabIndex);
}

void UIIllustrationView::RefreshSubtabItem(Ref<Node> go, int index) {
  if (index < static_cast<int>(subtabItems.size())) {
    subtabItems[index]->Refresh(go, index == presenter->CurSubtabIndex);
  }
}

void UIIllustrationView::RefreshChainItem(Ref<Node> go, int index) {
  if (index < static_cast<int>(chainItems.size())) chainItems[index]->Refresh(go);
}

void UIIllustrationView::HideTabItem(int index) {
  if (index < static_cast<int>(tabItems.size())) tabItems[index]->Hide();
}

void UIIllustrationView::HideSubtabItem(int index) {
  if (index < static_cast<int>(subtabItems.size())) subtabItems[index]->Hide();
}

void UIIllustrationView::HideChainItem(int index) {
  if (index < static_cast<int>(chainItems.size())) chainItems[index]->Hide();
}

// For an index past the rows, size and type keep what the caller put in them.
void UIIllustrationView::ChainItemInfo(int index, Vec2& size, std::string& type) {
  if (index >= static_cast<int>(chainItems.size())) return;
  size = chainItems[index]->Size();
  type = chainItems[index]->Type();
}

void UIIllustrationView::RefreshTab(int index) { tabView->RefreshItem(index); }
void UIIllustrationView::RefreshSubtab(int index) { subtabView->RefreshItem(index); }
// Accepts the -1 that GetChainIndex gives for a chain not in the list.
void UIIllustrationView::RefreshChain(int index) {
  if (index >= 0) chainView->RefreshItem(index);
}
void UIIllustrationView::TabGoToItem(int index) { tabView->GotoItem(index); }
void UIIllustrationView::SubtabGoToItem(int index) { subtabView->GotoItem(index); }
void UIIllustrationView::ChainGoToItem(int index) { chainView->GotoItem(index); }

// The rows are hidden first so that the animation can bring them in from nothing.
void UIIllustrationView::ScrollUpTabView() {
  if (const Ref<RecycleScrollViewItemAnimation> clip =
          tabView->GetNode().GetComponent<RecycleScrollViewItemAnimation>()) {
    clip->HideAllObject();
    clip->StartAni();
  }
}

// The rows' own animation starts when the slide of the whole list ends, or at once if the list has
// no slide.
void UIIllustrationView::ScrollUpSubView() {
  const Ref<RecycleScrollViewTfAnimation> slide = subtabView->GetNode().GetComponent<RecycleScrollViewTfAnimation>();
  const auto items = [this] {
    if (const auto clip = subtabView->GetNode().GetComponent<RecycleScrollViewItemAnimation>()) clip->StartAni();
  };
  if (slide) {
    slide->StartAni({this, items});
  } else {
    items();
  }
}

// The landing step reads the indices when it runs, not when the slide starts. It checks IsOpen
// because the slide may outlast the view, after which the lists it would scroll are empty.
void UIIllustrationView::ScrollUpChainView() {
  const auto land = [this] {
    if (!IsOpen()) return;
    TabGoToItem(presenter->CurTabIndex);
    SubtabGoToItem(presenter->CurSubtabIndex);
    ChainGoToItem(presenter->GoToChainIndex);
  };
  if (const auto slide = chainView->GetNode().GetComponent<RecycleScrollViewTfAnimation>()) {
    slide->StartAni({this, land});
  } else {
    land();
  }
}

// The local position counts from the parent, so the screen point is converted in the parent's
// rectangle rather than the panel's own. Without such a rectangle the effect plays where the panel
// stands.
void UIIllustrationView::PlayEffect(Vec2 screen) {
  const Ref<Node> panel = Child(kEffectPanel);
  const Ref<Node> parent = panel->Parent();
  const platform::RectLayout* parentRect = parent ? platform::RectLayout::Of(*parent) : nullptr;
  if (parentRect) {
    const Vec2 local = parentRect->ScreenToLocal(screen, UIManager::GetInstance().UICamera().Get());
    panel->SetLocalPosition(Vec3(local, 0));
  }
  if (unlockEffect) unlockEffect->Play();
}

void UIIllustrationView::ShakeSubtabItem(int index) {
  if (index >= 0 && index < static_cast<int>(subtabItems.size())) subtabItems[index]->Shake();
}

}  // namespace fern
