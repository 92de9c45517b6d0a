/*
 * Lets the player pick a furnishing for a puddle, preview it and pay for it. A story signal makes
 * the presenter open the view and fill it at once; outside a story the view fills itself after a
 * short delay. Filling the list switches on its first entry, whose toggle handler carries index,
 * pay type and price through the view to the presenter. Confirm reads this state, and hiding the
 * view resets it. The presenter sets its list and story flag before opening, since the view reads
 * them.
 */
#include "homeland/renovation/views/ui_replace_avatar_view.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "level/messages.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/toggle.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr char kContent[] = "Panel/Content";
constexpr char kCancel[] = "Panel/Content/btn_Cancle";
constexpr char kConfirm[] = "Panel/Content/btn_Confirm";
constexpr char kItem[] = "Panel/Content/Item";
constexpr char kScroll[] = "Panel/Content/Scroll View";
constexpr float kOutOfPlotDelay = 0.7f;

int CurrentSchedule() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->scheduleDataController ? player->scheduleDataController->CurrentSchedule() : 0;
}

PayType ToPayType(int value) { return static_cast<PayType>(value); }

std::string_view TipOf(PayType payType) {
  switch (payType) {
    case PayType::DIAMOND: return "黄金转盘系统飘字";
    case PayType::GOLD_HEROIC: return "金豆不足系统飘字";
    case PayType::MAGIC_HEROIC: return "无法解锁主家园地块提示";
    case PayType::CLOVER_RENOVATION: return "四叶草不足名称";
    default: return {};
  }
}

// The token that pays, as its icon shows it; none for a pay type that shows no price.
std::optional<int64_t> TokenOf(PayType payType) {
  switch (payType) {
    case PayType::GOLD: return 1013;
    case PayType::ORE: return 1001;
    case PayType::DIAMOND: return 1002;
    case PayType::GOLD_HEROIC: return 1013;
    case PayType::MAGIC_HEROIC: return 1012;
    case PayType::CLOVER_RENOVATION: return 1031;
    default: return std::nullopt;
  }
}

}  // namespace

// The presenter, listening for the whole run.

void UIReplaceAvatarPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  m_articleAvatarIDs.clear();
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &UIReplaceAvatarPresenter::OnReceiveSignalCB});
  subscriptions.Add(MSG_RENOVATION_AVATAR_OPEN_VIEW, {this, &UIReplaceAvatarPresenter::OnReciveOpenViewMsg});
}

void UIReplaceAvatarPresenter::DetachView(UIBaseView& view) {
  subscriptions.Clear();
  UIPresenter::DetachView(view);
}

// Appends to the list without clearing it, so both callers empty it first. PuddleID must already
// be set, as the lookup uses it. False means the proxy is absent or gave no list; an empty list
// counts as success.
bool UIReplaceAvatarPresenter::AddScheduleArticles(std::string_view caller) {
  const Ptr<IPuddleProxy>& puddles = GameServer::GetInstance().puddleProxy;
  const std::optional<std::vector<int>> articles =
      puddles ? puddles->GetScheduleArticles(PuddleID, CurrentSchedule()) : std::nullopt;
  if (!articles) {
    Logger::LogError(Format("@UIReplaceAvatarPresenter.{0}() GetScheduleArticles function result is null!", caller));
    return false;
  }
  m_articleAvatarIDs.insert(m_articleAvatarIDs.end(), articles->begin(), articles->end());
  return true;
}

void UIReplaceAvatarPresenter::OnReceiveSignalCB(const std::string&, SignalType type, const std::string& param1,
                                                 const std::string& param2, const std::string&) {
  if (type != SignalType::ReplaceAvatar) return;
  // Set before Open, because the view's OnOpen reads the flag and leaves the filling to this
  // method when it is true.
  CurrentInPlot = true;
  m_articleAvatarIDs.clear();
  if (const std::optional<int> puddle = param1.empty() ? std::nullopt : TryParseInt(param1)) {
    PuddleID = *puddle;
    if (!AddScheduleArticles("OnReceiveSignalCB")) return;
  }
  if (!param1.empty()) TaskID = TryParseInt(param2).value_or(0);
  // Ascending ids give the entries a fixed order: 305, 301, 303 are shown as 301, 303, 305, and
  // 301, as index 0, is the one selected at first.
  std::ranges::sort(m_articleAvatarIDs);
  UIManager::GetInstance().Open(UIDefine::UIReplaceAvatarView);
  // The rows are cloned from the view's nodes, so the view is opened first. In a story OnOpen
  // returns early and does not fill the list.
  View().RefreshItemViews(m_articleAvatarIDs, true);
}

void UIReplaceAvatarPresenter::OnReciveOpenViewMsg(int puddleID) {
  // With the flag down, OnOpen starts the delayed routine, which reads the sorted list from here.
  // A failed lookup returns before Open and shows no chooser.
  CurrentInPlot = false;
  PuddleID = puddleID;
  m_articleAvatarIDs.clear();
  if (!AddScheduleArticles("OnReciveOpenViewMsg")) return;
  std::ranges::sort(m_articleAvatarIDs);
  UIManager::GetInstance().Open(UIDefine::UIReplaceAvatarView);
}

void UIReplaceAvatarPresenter::SetCurrentSelectIndex(int index) {
  if (index < 0 || index >= std::ssize(m_articleAvatarIDs)) return;
  // The old index is compared before it is overwritten. After a hide it is -1, so choosing entry 0
  // plays the sound and sends the preview; choosing 0 again does neither.
  if (index != m_currentSelectIndex) PreviewAvatar(index);
  m_currentSelectIndex = index;
}

void UIReplaceAvatarPresenter::PreviewAvatar(int index) const {
  const int article = m_articleAvatarIDs.at(index);
  SoundManager::GetInstance().PlayOneshotSound(TableRow(UIReplaceAvatarItemView::TableName, article).Text("Smusic"));
  Notify(MSG_RENOVATION_AVATAR_PREVIEW, PuddleID, article, TaskID);
}

void UIReplaceAvatarPresenter::CameraFocus() const {
  const Ptr<IPuddleProxy>& puddles = GameServer::GetInstance().puddleProxy;
  if (puddles) Notify(MSG_CAMERA_FOCUS_POSITION, puddles->GetPuddlePosition(PuddleID), false, false);
}

// A confirm with nothing chosen does nothing: there is no furnishing to pay for or to place. The clover that the task
// waiting for this choice will take is not the player's to spend on the furnishing.
void UIReplaceAvatarPresenter::OnClickConfirmBtn() {
  if (m_currentSelectIndex < 0 || m_currentSelectIndex >= std::ssize(m_articleAvatarIDs)) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // With 10 clover, 4 of them pending for the task and a price of 7, 10 - 4 = 6 is below 7, so the
  // purchase is refused although the player holds enough. The test stands first in the condition
  // below, so PayCoin is not called and nothing is taken.
  const bool cloverHeldBack =
      CurrentPayType == PayType::CLOVER_RENOVATION && player && player->coin && player->renovationTaskControl &&
      player->coin->Clover() - player->renovationTaskControl->PendingCloverCost() < CurrentPrice;
  if (cloverHeldBack ||
      !PayProxy::PayCoin(ToNumber(CurrentPayType), static_cast<float>(CurrentPrice), "", BI::ObtainPath::空)) {
    const std::string_view tip = TipOf(CurrentPayType);
    if (!tip.empty()) UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format(tip));
    return;
  }
  // Article and story flag are copied before anything is sent or closed: hiding the view resets
  // the selected index to -1, and listeners run in between.
  const int article = m_articleAvatarIDs.at(m_currentSelectIndex);
  const bool inPlot = CurrentInPlot;
  Notify(MSG_RENOVATION_AVATAR_CONFIRM, PuddleID, article, TaskID);
  UIManager::GetInstance().Close(UIDefine::UIReplaceAvatarView);
  if (inPlot) Notify(MSG_RENOVATION_RESUME_STORY);
}

void UIReplaceAvatarPresenter::OnClickCancleBtn() {
  const bool inPlot = CurrentInPlot;
  UIManager::GetInstance().Close(UIDefine::UIReplaceAvatarView);
  Notify(MSG_RENOVATION_AVATAR_CANCLE, PuddleID, TaskID);
  if (inPlot) Notify(MSG_RENOVATION_CANCLE_STORY);
}

void UIReplaceAvatarPresenter::OnViewHide() {
  // Back to no choice, so that the next opening previews its first entry even if that is the same
  // index. CurrentInPlot stays as it is: the view's OnHide reads it right after this call.
  m_currentSelectIndex = -1;
  CurrentPayType = PayType::FREE;
  CurrentPrice = -1;
}

// One entry.

UIReplaceAvatarItemView::UIReplaceAvatarItemView(UIReplaceAvatarView& view, const Ref<Node>& item)
    : UIElement(item), m_view(&view) {
  root->GetComponent<platform::Toggle>()->onValueChanged.Add({this, &UIReplaceAvatarItemView::OnToggleValueChanged});
}

// Reads through two tables: the article's Image id is the key to the row that holds its frame
// level. A level of 0 or a missing one becomes 1. Prices for both kinds of opening are kept, and
// Refresh picks between them.
void UIReplaceAvatarItemView::GetTableData() {
  const TableRow row(TableName, m_renovationArticleID);
  m_imageUIShowID = row.Int("Image", 0);
  m_frameLevel = std::max(TableRow("table_article_uishow", m_imageUIShowID).Int("TokenChr", 0), 1);
  m_payType_inPlot = ToPayType(row.Int("Type", 0));
  m_price_inPlot = row.Int("Price", 0);
  m_payType_outPlot = ToPayType(row.Int("Otype", 0));
  m_price_outPlot = row.Int("Oprice", 0);
  m_nameKey = row.Text("Name");
}

void UIReplaceAvatarItemView::Refresh(int index, int renovationArticleID, bool inPlot) {
  m_renovationArticleID = renovationArticleID;
  m_index = index;
  GetTableData();
  m_currentPaytype = inPlot ? m_payType_inPlot : m_payType_outPlot;
  m_currentPrice = inPlot ? m_price_inPlot : m_price_outPlot;
  SetTokenIconAndPrice(m_currentPaytype, m_currentPrice);
  SetText("img_DescBg/content/text_Desc",
          m_nameKey.empty() ? std::string() : Localization::GetInstance().Format(m_nameKey));
  SetItem("img_Icon", m_imageUIShowID);
  SetSprite("img_Frame", Format("ui_slot_{0}", std::min(m_frameLevel, 4)));
  SetItemActive(true);
}

void UIReplaceAvatarItemView::SetTokenIconAndPrice(PayType payType, int price) const {
  if (payType == PayType::FREE) {
    SetText("img_DescBg/content/down/text_Count", "");
    Hide("img_DescBg/content/down");
    return;
  }
  const std::optional<int64_t> token = TokenOf(payType);
  if (!token) return;
  SetItem("img_DescBg/content/down/img_TokenIcon", static_cast<int>(*token), *token);
  SetText("img_DescBg/content/down/text_Count", Format("{0}", price));
  Show("img_DescBg/content/down");
}

void UIReplaceAvatarItemView::SetToggleValue(bool value) {
  const Ref<platform::Toggle> toggle = root->GetComponent<platform::Toggle>();
  // Setting a toggle to the value it has is no change, so the handler is run by hand. The first
  // entry of a reused list may still be on from the last opening, while the presenter's choice is
  // back at -1.
  if (toggle->IsOn() == value) return OnToggleValueChanged(value);
  toggle->SetOn(value);
}

void UIReplaceAvatarItemView::OnToggleValueChanged(bool value) {
  if (value) m_view->SelectOneItem(m_index, m_currentPaytype, m_currentPrice);
}

// The view.

void UIReplaceAvatarView::OnCtor() { m_presenter = MakePresenter<UIReplaceAvatarPresenter>(); }

void UIReplaceAvatarView::OnLoaded() {
  Hide(kItem);
  OnClick(kCancel, {m_presenter.Get(), &UIReplaceAvatarPresenter::OnClickCancleBtn});
  OnClick(kConfirm, {m_presenter.Get(), &UIReplaceAvatarPresenter::OnClickConfirmBtn});
}

void UIReplaceAvatarView::OnOpen(const Ptr<IUIModel>&) {
  if (m_presenter->CurrentInPlot) return;
  // OnHide brings these views back under the same condition, so the story flag must not change
  // while the chooser is open.
  UIManager::GetInstance().RemoveOtherViewsOutOfTheViewPort({UIDefine::UIHeroCoinBarView}, true);
  Hide(kContent);
  StartRoutine(this, ShowOutOfPlot());
}

// The content, hidden in OnOpen, is shown one frame after the animation starts. Then the list is
// filled, which previews the first entry, and the camera is sent to the puddle last.
Routine UIReplaceAvatarView::ShowOutOfPlot() {
  co_await Seconds(kOutOfPlotDelay);
  PlayOpenAnimation();
  co_await NextFrame();
  Show(kContent);
  RefreshItemViews(m_presenter->ArticleAvatarIDs(), false);
  m_presenter->CameraFocus();
}

void UIReplaceAvatarView::OnHide() {
  m_presenter->OnViewHide();
  if (!m_presenter->CurrentInPlot) UIManager::GetInstance().CallTheseViewsBackToTheViewPort();
}

void UIReplaceAvatarView::RefreshItemViews(const std::vector<int>& ids, bool inPlot) {
  const Ref<Node> pattern = Child(kItem);
  const Ref<Node> content = &Get<platform::ScrollView>(kScroll)->Content()->GetNode();
  for (size_t i = 0; i < ids.size(); ++i) {
    // Entries are reused by position and never removed here. After a list of 3, a list of 5 clones
    // two more; a later list of 2 hides the last three.
    if (i >= m_itemViews.size()) {
      const Ref<Node> made = pattern->Clone(content);
      made->SetName(Format("Item{0}", i));
      m_itemViews.push_back(std::make_unique<UIReplaceAvatarItemView>(*this, made));
    }
    m_itemViews[i]->Refresh(static_cast<int>(i), ids[i], inPlot);
    // Comes after Refresh, since selecting hands on the pay type and price that Refresh has just
    // set.
    if (i == 0) m_itemViews[i]->SetToggleValue(true);
  }
  for (size_t i = ids.size(); i < m_itemViews.size(); ++i) m_itemViews[i]->SetItemActive(false);
  const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>(kScroll);
  scroll->horizontal = ids.size() > 3;
  // Fewer than four stand in the middle; more start at the left and scroll.
  const Ref<platform::RectLayout> list = scroll->Content();
  // For few entries the sum comes to minus half the list's width: room 900 and width 600 give 150
  // - 450 = -300. For more it is minus half the room, here -450.
  const float width = list->Width();
  const float room = scroll->Viewport().Width();
  Vec3 at = list->GetNode().LocalPosition();
  at.x = ids.size() < 4 ? (room - width) / 2 - room / 2 : -room / 2;
  list->GetNode().SetLocalPosition(at);
  if (ids.size() > 3) scroll->SetHorizontalPosition(0);
}

void UIReplaceAvatarView::SelectOneItem(int index, PayType payType, int price) {
  // The index goes first and may send a preview. The pay type and price stored after it are what a
  // confirm charges, so they must come from the same entry.
  m_presenter->SetCurrentSelectIndex(index);
  m_presenter->CurrentPayType = payType;
  m_presenter->CurrentPrice = price;
}

}  // namespace fern
