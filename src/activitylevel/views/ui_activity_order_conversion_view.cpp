/*
 * Runs two windows: one where characters on the map swap articles for others, and one that pages
 * through the rules. On opening, the order view hands its model to the presenter, which collects
 * one order spine per configured character, sorts them and builds a tab for each. The selected
 * tab's spine then feeds the material list, the reward list and the conversion button. Pressing
 * that button sends the exchange out as messages, closes the window and moves the spine to its
 * next order. Tabs, tab states and spines share one index, so their order must not change between
 * building the tabs and handling a click.
 */
#include "activitylevel/views/ui_activity_order_conversion_view.h"

#include <algorithm>

#include "activitylevel/activity_order_spine.h"
#include "activitylevel/messages.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "persistence/save_soon.h"
#include "platform/app/log.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using platform::Node;
using TabBarShowType = UIActivityOrderConversionPresenter::TabBarShowType;

constexpr char kTabs[] = "Panel/BG/TabBar";
constexpr char kMaterials[] = "Panel/BG/Order/Materials";
constexpr char kConversion[] = "Panel/BG/Order/Conversion";
constexpr char kArrow[] = "Panel/BG/Order/OpenArrow";
// A mask and not a bit position: it is tested with & and set with |=, so a stored value of 1
// becomes 3 and the other flags in the field survive.
constexpr int kConvertedBit = 2;
// Localization keys in page order; ChangeToIndex clamps into this array, so further pages reuse
// the last title.
constexpr const char* kInfoTitles[] = {"兑换活动规则描述文字101", "兑换活动规则描述文字102"};

// How many articles of this table id the map holds; without a sprite proxy the answer is 0, which
// greys a tab and leaves a material short.
int Living(int tableId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetCount(tableId) : 0;
}

// Borrowed pointer into the player's data, null until both the player and the statistics exist, so
// callers test it before use.
StatisticsData* Statistics() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->statistics ? player->statistics->data.Get() : nullptr;
}

// The n-th child of a list, made from its first as needed.
Ref<Node> ItemAt(const Ref<Node>& parent, size_t n) {
  while (parent->Children().size() <= n) parent->Children().front()->Clone(parent);
  // The parent must already hold at least one child to serve as the template. Clones stay
  // attached, so a later, longer list only creates the difference.
  return parent->Children()[n];
}

void HideAll(const Ref<Node>& parent) {
  for (const Ptr<Node>& child : parent->Children()) child->SetActive(false);
}

// What an order asks (with what the map holds) or gives, under its title.
void FillList(const UIElement& list, int orderId, std::string_view titleColumn,
              const std::vector<std::pair<int, int>>& items, bool asked) {
  const Ref<Node> layout = list.Child("Layout");
  // Rows are reused between orders. Hiding them all first keeps the extra rows of a longer
  // previous order from showing under a shorter one.
  HideAll(layout);
  const MaybeText title = TableRow("table_activity_order", orderId).Get(titleColumn);
  list.SetText("Title/TitleText", title && !title->empty() ? Localize(*title) : std::string());
  for (size_t i = 0; i < items.size(); ++i) {
    const auto [articleId, count] = items[i];
    const UIElement item(ItemAt(layout, i));
    item.SetItem("IconBg/Icon", articleId);
    // With 3 wanted and 2 on the map the row reads 2/3 in red without the mark; with 3 or more
    // held the count turns green and the mark appears.
    if (asked) {
      const int have = Living(articleId);
      item.SetText("CountText", Format(have < count ? "<color=#D33B12>{0}</color>/<color=#496DA3>{1}</color>"
                                                    : "<color=#38C421>{0}</color>/<color=#496DA3>{1}</color>",
                                       have, count));
      item.Show("Mark", have >= count);
    } else {
      item.SetText("CountText", ToText(count));
    }
    item.Root()->SetActive(true);
  }
}

}  // namespace

// The presenter.

void UIActivityOrderConversionPresenter::SetData(const Ptr<UIActivityOrderModel>& model) {
  _uIArticleOrderModel = model;
  _spineList.clear();
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // Each configured character gets a spine, whether or not it stands on the map, so a missing one
  // can still be shown as a greyed tab.
  for (const Ptr<ActivityOrderSpineActivity>& row :
       ActivityOrderGroupTable::GetInstance().GetOrderSpines(ActivityOrderSpine::ActivityId())) {
    Ptr<ActivityOrderSpine> spine;
    if (sprites) {
      for (const Ptr<NormalArticle>& article : sprites->GetSprites<NormalArticle>(row->SpineTableId())) {
        const auto function = article->GetFunction<NAActivityOrderConversionFunction>(
            GameConstants::ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION);
        if (function) spine = function->GetActivityOrderSpine();
        // Only the first article of this table id is looked at, even when it carries no conversion
        // function.
        break;
      }
    }
    // No spine came from the map, so a fresh one is built from the table id alone to give the tab
    // its name and order.
    if (!spine) {
      spine = Make<ActivityOrderSpine>();
      spine->Init(row->SpineTableId());
    }
    _spineList.push_back(spine);
  }
  // Orders that can be fulfilled come first, then lower table ids. If 10 is not ready while 11 and
  // 12 are, the tabs run 11, 12, 10.
  std::ranges::sort(_spineList, [](const Ptr<ActivityOrderSpine>& a, const Ptr<ActivityOrderSpine>& b) {
    const bool readyA = a->CheckOrder();
    const bool readyB = b->CheckOrder();
    if (readyA != readyB) return readyA;
    return a->SpineTableId() < b->SpineTableId();
  });
}

// Picks a tab's state while the tabs are built in order. The character the window was opened for
// is selected even if the map has none; otherwise a missing character is greyed, and a ready one
// is selected. Once one tab has been selected, the later ones can only be greyed or unselected.
TabBarShowType UIActivityOrderConversionPresenter::GetTabBarShowType(int tableId, ActivityOrderSpine& spine,
                                                                     bool selected) const {
  if (tableId == spine.SpineTableId() && !selected) return TabBarShowType::Select;
  if (Living(spine.SpineTableId()) == 0) return TabBarShowType::Disable;
  if (selected || !spine.CheckOrder()) return TabBarShowType::UnSelect;
  return TabBarShowType::Select;
}

void UIActivityOrderConversionPresenter::RequestData() {
  _currentActivityOrderSpine = nullptr;
  const UIActivityOrderConversionView& view = View();
  const Ref<Node> tabs = view.Child(kTabs);
  HideAll(tabs);
  const int tableId = _uIArticleOrderModel ? _uIArticleOrderModel->tableId : 0;
  // Spines beyond the tab limit get no tab. Since ready orders were sorted to the front, the
  // unready ones are dropped first.
  const size_t count = std::min<size_t>(_spineList.size(), _maxTabCount);
  // Sized before the loop because SetItemShow writes into it by index.
  _tabTypes.assign(count, TabBarShowType::UnSelect);
  bool selected = false;
  for (size_t i = 0; i < count; ++i) {
    const Ref<Node> tab = ItemAt(tabs, i);
    tab->SetName(ToText(static_cast<int>(i)));
    tab->SetActive(true);
    const UIElement part(tab);
    const std::string name = Localize(TableRow("table_article", _spineList[i]->SpineTableId()).Text("Namekey"));
    for (const char* state : {"Select", "UnSelect", "Disable"}) part.SetText(Format("{0}/NameText", state), name);
    part.OnClick("", {this, [this, i] { TabClick(static_cast<int>(i)); }});
    const TabBarShowType type = GetTabBarShowType(tableId, *_spineList[i], selected);
    SetItemShow(static_cast<int>(i), type);
    selected |= type == TabBarShowType::Select;
  }
  // With no requested character and no ready order, the first tab is selected, even if it was
  // greyed a moment ago, so that the lists have something to show.
  if (!selected && count > 0) SetItemShow(0, TabBarShowType::Select);
  // Reached without a spine only when there are no tabs at all; the lists are then emptied so that
  // nothing remains from an earlier opening.
  if (!_currentActivityOrderSpine) {
    HideAll(view.Part(kMaterials).Child("Layout"));
    HideAll(view.Part(kConversion).Child("Layout"));
    view.ShowConversionBtn(false);
  }
}

// Records the state and shows the matching one of the tab's three looks. Choosing Select also
// makes that tab's spine current and refills both lists, so callers should pass it for one tab at
// a time.
void UIActivityOrderConversionPresenter::SetItemShow(int tab, TabBarShowType type) {
  _tabTypes[tab] = type;
  const UIElement part(View().Child(kTabs)->Children()[tab]);
  part.Show("Select", type == TabBarShowType::Select);
  part.Show("UnSelect", type == TabBarShowType::UnSelect);
  part.Show("Disable", type == TabBarShowType::Disable);
  if (type == TabBarShowType::Select) Select(_spineList[tab]);
}

// Only a tab that is neither chosen nor greyed answers.
void UIActivityOrderConversionPresenter::TabClick(int tab) {
  if (tab >= static_cast<int>(_tabTypes.size()) || _tabTypes[tab] != TabBarShowType::UnSelect) return;
  platform::Log::Info("TabClick");
  const int wanted = _spineList[tab]->SpineTableId();
  for (int i = 0; i < static_cast<int>(_tabTypes.size()); ++i) {
    // Greyed tabs keep their look; all others are set again, which also unselects the previous
    // tab.
    if (_tabTypes[i] == TabBarShowType::Disable) continue;
    SetItemShow(i, _spineList[i]->SpineTableId() == wanted ? TabBarShowType::Select : TabBarShowType::UnSelect);
  }
}

void UIActivityOrderConversionPresenter::Select(const Ptr<ActivityOrderSpine>& spine) {
  _currentActivityOrderSpine = spine;
  RefreshLists();
}

// Needs a current spine, which Select sets just before calling this.
void UIActivityOrderConversionPresenter::RefreshLists() {
  const Ptr<ActivityOrderSpine>& spine = _currentActivityOrderSpine;
  const UIActivityOrderConversionView& view = View();
  const int orderId = spine->GetOrderId();
  FillList(view.Part(kMaterials), orderId, "OrderKey1", spine->GetOrderInput()._idAndCountList, true);
  FillList(view.Part(kConversion), orderId, "OrderKey2", spine->GetOrderOutput()._idAndCountList, false);
  view.ShowConversionBtn(spine->CheckOrder());
  view.SetItem("Panel/BG/Order/SpineBG/Spine", spine->SpineTableId());
  const TableRow activity("table_activity", ActivityOrderSpine::ActivityId());
  const MaybeText info = activity.Get("BBKey3");
  view.SetText("Panel/BG/Order/Top/InfoText", info && !info->empty() ? Localize(*info) : std::string());
}

// The runtime takes the articles within the message; the character then moves on to its next order.
void UIActivityOrderConversionPresenter::Conversion() {
  // A reference of its own keeps the spine alive through the messages and the closing of the
  // window below.
  const Ptr<ActivityOrderSpine> spine = _currentActivityOrderSpine;
  // The button shows the result of the last refresh, so the order is checked again at the press
  // itself.
  if (!spine || !spine->CheckOrder()) return;
  const Ptr<NormalArticle> character = spine->GetNormalArticle();
  if (!character) return;
  // Input, output and order id are read before ChangeNextOrder, so the messages describe the order
  // being completed and not the one after it.
  const SpineConversionInput input = spine->GetOrderInput();
  const SpineConversionOutput output = spine->GetOrderOutput();
  const int orderId = spine->GetOrderId();
  Notify(MSG_SPINE_CONVERSION_ARTICLE, spine->SpineTableId(),
         static_cast<int>(GameConstants::SPRITE_SOURCE_ACTIVITY_ORDER_CONVERSION), input, output);
  UIManager::GetInstance().Close(UIDefine::UIActivityOrderConversionView);
  Notify(MSG_TASK_NOTIFYTASK_ACTIVITYORDERCOMPLETE, orderId);
  spine->ChangeNextOrder();
  Notify(MSG_CAMERA_FOCUS_SPRITE, character->SpriteID(), false, false);
  Notify(MSG_SPINE_CONVERSION_CHANGE_ORDER, character->SpriteID(), spine->SpineTableId());
  // What was handed in, what is owed for it and the next order reach the disk at the end of this frame.
  SaveSoon();
}

void UIActivityOrderConversionPresenter::OnHide() {
  // The reward list is left as it is, since FillList hides its old rows before the next filling.
  HideAll(View().Child(kTabs));
  HideAll(View().Part(kMaterials).Child("Layout"));
}

// The window.

void UIActivityOrderConversionView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIActivityOrderConversionPresenter>();
}

void UIActivityOrderConversionView::OnLoaded() {
  OnClick("Panel/BG/CloseBtn", {this, [] { UIManager::GetInstance().Close(UIDefine::UIActivityOrderConversionView); }});
  OnClick("Panel/BG/Order/Top/InfoBtn",
          {this, [] { UIManager::GetInstance().Open(UIDefine::UIActivityOrderConversionInfoView); }});
  OnClick("Panel/BG/Order/ConversionBtn", {this, &UIActivityOrderConversionView::ConversionClick});
}

void UIActivityOrderConversionView::OnOpen(const Ptr<IUIModel>& args) {
  // SetData must come first: RequestData builds the tabs from the spine list it prepares.
  presenter->SetData(args.As<UIActivityOrderModel>());
  presenter->RequestData();
}

// Exactly one of the two buttons is visible. The arrow pointing at the active one plays only until
// the player's statistics carry the converted flag, and without statistics it stays hidden.
void UIActivityOrderConversionView::ShowConversionBtn(bool show) const {
  Show("Panel/BG/Order/ConversionBtn", show);
  Show("Panel/BG/Order/DisableBtn", !show);
  const Ref<UIArrowControl> arrow = Child(kArrow)->GetComponent<UIArrowControl>();
  const StatisticsData* statistics = Statistics();
  if (show && statistics && (statistics->activityOrderConversion & kConvertedBit) == 0) {
    if (arrow) arrow->StartTween();
  } else if (arrow) {
    arrow->StopTween();
    arrow->HideArrow();
  }
}

void UIActivityOrderConversionView::ConversionClick() {
  presenter->Conversion();
  // From here on ShowConversionBtn no longer starts the arrow, whichever order is ready.
  if (StatisticsData* statistics = Statistics()) statistics->activityOrderConversion |= kConvertedBit;
  if (const Ref<UIArrowControl> arrow = Child(kArrow)->GetComponent<UIArrowControl>()) {
    arrow->StopTween();
    arrow->HideArrow();
  }
}

void UIActivityOrderConversionView::OnHide() {
  presenter->OnHide();
  if (const Ref<UIArrowControl> arrow = Child(kArrow)->GetComponent<UIArrowControl>()) {
    arrow->StopTween();
    arrow->HideArrow();
  }
  EndPopupProcess(presenter->Model());
}

// The rules.

void UIActivityOrderConversionInfoPresenter::RequestData() {
  _index = 0;
  ChangeToIndex(0);
}

// Shows one page and lights its dot. The dot group needs at least as many children as there are
// pages, because both are walked with the same index.
void UIActivityOrderConversionInfoPresenter::ChangeToIndex(int index) {
  const UIActivityOrderConversionInfoView& view = View();
  const Ref<Node> pages = view.Child("Panel/BorderBg/ItemGroup");
  const Ref<Node> dots = view.Child("Panel/BorderBg/BtnGroup/PointGroup");
  for (int i = 0; i < view.PageCount(); ++i) {
    pages->Children()[i]->SetActive(i == index);
    const UIElement dot(dots->Children()[i]);
    dot.Show("Select", i == index);
    dot.Show("UnSelect", i != index);
  }
  const int title = std::clamp(index, 0, static_cast<int>(std::size(kInfoTitles)) - 1);
  view.SetText("Panel/BorderBg/Title", Localize(kInfoTitles[title]));
}

// Steps by value and stops at the ends without wrapping: with three pages, +1 on page 2 stays on 2
// and -1 on page 0 stays on 0. At least one page must exist for the range to be valid.
void UIActivityOrderConversionInfoPresenter::ChangeItem(int value) {
  _index = std::clamp(_index + value, 0, View().PageCount() - 1);
  ChangeToIndex(_index);
}

int UIActivityOrderConversionInfoView::PageCount() const {
  return static_cast<int>(Child("Panel/BorderBg/ItemGroup")->Children().size());
}

void UIActivityOrderConversionInfoView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIActivityOrderConversionInfoPresenter>();
}

void UIActivityOrderConversionInfoView::OnLoaded() {
  const Ref<Node> pages = Child("Panel/BorderBg/ItemGroup");
  for (int i = 0; i < PageCount(); ++i) {
    // Tapping a page's background turns it too: the first page goes forward, any other goes one
    // back.
    UIElement(pages->Children()[i]).OnClick("BG", {presenter.Get(), [this, i] {
                                                     presenter->ChangeItem(i == 0 ? 1 : -1);
                                                   }});
  }
  OnClick("Panel/BorderBg/BtnGroup/LeftBtn", {presenter.Get(), [this] { presenter->ChangeItem(-1); }});
  OnClick("Panel/BorderBg/BtnGroup/RightBtn", {presenter.Get(), [this] { presenter->ChangeItem(1); }});
}

// Every opening starts from the first page, as RequestData sets the index back to 0.
void UIActivityOrderConversionInfoView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

void UIActivityOrderConversionInfoView::OnHide() { presenter->Reset(); }

}  // namespace fern
