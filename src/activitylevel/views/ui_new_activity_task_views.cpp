/*
 * Runs the three windows of the activity's task chain: the gate button on the map, the window with
 * the two gifts and the purchase window. The gate opens the gift window, whose right button opens
 * the purchase window with the gift's id in the model; buying then goes to the player's chain.
 * They share no cached state: presenters fetch the chain anew at each use. The gate and gift
 * presenters subscribe in RequestData and must be released on hide, and the purchase success
 * message brings the gift buttons up to date.
 */
#include "activitylevel/views/ui_new_activity_task_views.h"

#include <cmath>

#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "newhome/tasks/messages.h"
#include "persistence/player.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {

namespace {

constexpr const char* kLeftUp = "Panel/LeftUp";
constexpr const char* kGiftButton = "Panel/LeftUp/btn_ActivityGift";
constexpr const char* kProgress = "Panel/LeftUp/btn_ActivityGift/Img_Bg/text_TaskProgress";
constexpr const char* kArrow = "Panel/LeftUp/btn_ActivityGift/Arrows";
constexpr const char* kLeftClaim = "Panel/LeftPanel/btn_Claim";
constexpr const char* kRightClaim = "Panel/RightPanel/btn_Claim";

// Null until there is a player, so callers check it. The pointer is borrowed from the player and
// is meant for use within one call, not for keeping.
NewActivityTaskControl* Chain() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->newActivityTaskControl.Get() : nullptr;
}

// A gift's row in the current player's chain, or none.
const NewActivityTaskShopItemData* GiftRow(int giftId) {
  // The id -1 stands for "no gift" and never reaches the table.
  const NewActivityTaskControl* chain = Chain();
  return chain && giftId >= 0 ? chain->ShopTable().GeteShopItemData(giftId) : nullptr;
}

// The counterpart of GiftRow: no row becomes -1, which GiftRow turns back into no row.
int GiftId(const NewActivityTaskShopItemData* row) { return row ? row->id : -1; }

std::string RewardPath(std::string_view panel, int slot) { return Format("{0}/RewardItem_{1}", panel, slot); }

// A price as a plain number: 4.99 stays 4.99, 5 is 5.
std::string PlainNumber(float price) {
  // Rounding comes before the cast, which truncates: 4.99f times 100 lands just below 499, and a
  // bare cast would make it 498 and show 4.98.
  const float cents = std::round(price * 100.0f);
  const int whole = static_cast<int>(cents) / 100;
  const int rest = static_cast<int>(cents) % 100;
  if (rest == 0) return Format("{0}", whole);
  if (rest % 10 == 0) return Format("{0}.{1}", whole, rest / 10);
  // The two digits are written apart to keep a leading zero: 4.05 gives 405 cents and a rest of 5,
  // shown as 4.05, not 4.5. A rest of 50 has already left above as ".5".
  return Format("{0}.{1}{2}", whole, rest / 10, rest % 10);
}

// A null row hides all five slots, which also clears what an earlier row showed. Slots are indexed
// 0 to 4 without a bounds check, so each row's rewardDatas must have five entries.
void ShowRewards(const UIBaseView& view, std::string_view panel, const NewActivityTaskShopItemData* row) {
  for (int slot = 0; slot < 5; ++slot) {
    const std::string item = RewardPath(panel, slot);
    const bool shown = row && row->rewardDatas[slot].TypeID > 0 && row->rewardDatas[slot].Quantity > 0;
    view.Show(item, shown);
    if (shown) SetRewardItemShow(view.Part(item), row->rewardDatas[slot].TypeID, row->rewardDatas[slot].Quantity);
  }
}

}  // namespace

void SetRewardItemShow(const UIElement& item, int typeId, int quantity) {
  item.SetText("text_Num", Format("x{0}", quantity));
  const bool token = TableDatas::HasTokenID(typeId);
  const float size = token ? 100.0f : 125.0f;
  // An item without an icon node or a rect layout just keeps its size; the icon is still set
  // below.
  if (const Ref<platform::Node> icon = item.TryChild("icon")) {
    if (const Ref<platform::RectLayout> rect = icon->GetComponent<platform::RectLayout>()) {
      rect->SetSize(Vec2(size, size));
      rect->SetAnchoredPosition(Vec2(0, 0));
    }
  }
  item.SetItem("icon", typeId, typeId);
}

// The gate.

void UINewActivityTaskGatePresenter::RequestData() {
  // The message's three values are ignored, since RefreshItem reads the counts from the chain.
  // Whether the button shows at all is decided here on opening; RefreshItem changes only the count
  // and the arrow.
  subscriptions.Add(MSG_NEWHOMETASK_NOTIFY_REFRESHITAMGATEVIEW, {this, [this](bool, float, int) { RefreshItem(); }});
  NewActivityTaskControl* chain = Chain();
  View().SetShow(chain && chain->IsHasTaskDatas());
  RefreshItem();
}

void UINewActivityTaskGatePresenter::RefreshItem() {
  NewActivityTaskControl* chain = Chain();
  if (!chain) return;
  View().SetProgress(chain->GetCompleteTaskCount(), chain->GetAllTaskCount());
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const std::optional<int> activity = activities ? activities->CurrentActivityId() : std::nullopt;
  // The arrow is stored per activity id, so without a current activity there is none to show.
  View().SetArrow(activity && chain->GetArrow(*activity));
}

void UINewActivityTaskGatePresenter::OnBtnGiftClick() {
  UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftView);
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const std::optional<int> activity = activities ? activities->CurrentActivityId() : std::nullopt;
  // The stored flag is cleared along with the visible arrow; otherwise the next RefreshItem would
  // read it and bring the arrow back.
  if (NewActivityTaskControl* chain = Chain(); chain && activity) chain->SetArrow(*activity, false);
  View().SetArrow(false);
}

void UINewActivityTaskGateView::OnCtor() { presenter = MakePresenter<UINewActivityTaskGatePresenter>(); }

void UINewActivityTaskGateView::OnLoaded() {
  // The handler binds to the presenter made in OnCtor, which must therefore have run first.
  OnClick(kGiftButton, {presenter.Get(), &UINewActivityTaskGatePresenter::OnBtnGiftClick});
}

void UINewActivityTaskGateView::OnOpen(const Ptr<IUIModel>&) { presenter->RequestData(); }

// Each opening subscribes again, so skipping this would leave the old subscription alive beside
// the new one.
void UINewActivityTaskGateView::OnHide() { presenter->Release(); }

void UINewActivityTaskGateView::SetProgress(int completed, int total) {
  // The completed count is red only while tasks remain: 3 of 10 has a red 3, while 10 of 10, or 0
  // of 0, is plain.
  if (completed < total) {
    SetText(kProgress, Format("<color=#FF0000>{0}</color>/{1}", completed, total));
  } else {
    SetText(kProgress, Format("{0}/{1}", completed, total));
  }
}

void UINewActivityTaskGateView::SetArrow(bool shown) {
  const Ref<platform::Node> node = TryChild(kArrow);
  const Ref<UIArrowControl> arrow = node ? node->GetComponent<UIArrowControl>() : nullptr;
  if (!arrow) return;
  if (shown) {
    arrow->StartTween();
  } else {
    arrow->HideArrow();
  }
}

void UINewActivityTaskGateView::SetShow(bool shown) { Show(kLeftUp, shown); }

// The gift window.

void UINewActivityTaskGiftPresenter::RequestData() {
  subscriptions.Add(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, {this, [this](int) { SetBtnShow(); }});
  NewActivityTaskControl* chain = Chain();
  // Both ids must be set before the calls below, which look the rows up by them.
  m_leftGiftId = GiftId(chain ? chain->GetLeftShopItemData() : nullptr);
  m_rightGiftId = GiftId(chain ? chain->GetRightShopItemData() : nullptr);
  View().SetItemShow(GiftRow(m_leftGiftId), GiftRow(m_rightGiftId));
  SetBtnShow();
}

// Runs on opening, after a purchase message and on a change of language. Without a chain the
// buttons stay as they were.
void UINewActivityTaskGiftPresenter::SetBtnShow() {
  NewActivityTaskControl* chain = Chain();
  if (!chain) return;
  View().SetBtnShow(chain->GetLeftGiftIsReceived(), chain->GetRightGiftIsReceived(), chain->GetCompleteTaskCount(),
                    chain->GetAllTaskCount(), GiftRow(m_leftGiftId) != nullptr, GiftRow(m_rightGiftId) != nullptr);
}

// Grants nothing itself: it only sends the success message with the value 1. This window listens
// to the same message and refreshes its buttons on it.
void UINewActivityTaskGiftPresenter::OnLeftClaimBtnClick() { Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 1); }

void UINewActivityTaskGiftPresenter::OnRightClaimBtnClick() {
  // A gift that no longer resolves in the current chain opens nothing. Only the id is passed on,
  // so the purchase window looks the row up for itself.
  if (!GiftRow(m_rightGiftId)) return;
  auto model = Make<UINewActivityTaskGiftMsgModel>();
  model->giftId = m_rightGiftId;
  UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftMsgView, model);
}

void UINewActivityTaskGiftView::OnCtor() { presenter = MakePresenter<UINewActivityTaskGiftPresenter>(); }

void UINewActivityTaskGiftView::OnLoaded() {
  OnClick(kLeftClaim, {presenter.Get(), &UINewActivityTaskGiftPresenter::OnLeftClaimBtnClick});
  OnClick(kRightClaim, {presenter.Get(), &UINewActivityTaskGiftPresenter::OnRightClaimBtnClick});
  OnClick("Panel/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UINewActivityTaskGiftView); }});
}

void UINewActivityTaskGiftView::RefreshLocalization() {
  SetLocalized("Panel/text_Tittle", "活动任务礼包标题");
  SetLocalized("Panel/text_Desc", "活动任务说明文字");
  SetLocalized("Panel/RightPanel/text_Desc", "活动任务礼包付费描述");
  // The left description and both button labels depend on the chain's state, so SetBtnShow has to
  // write them again in the new language. A closed window can skip this, as opening it does the
  // same.
  if (IsOpen()) presenter->SetBtnShow();
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UINewActivityTaskGiftView::OnOpen(const Ptr<IUIModel>& model) {
  platform::InputModule::TakeNoTapsYet(Root());
  args = model.As<UIModel>();
  presenter->RequestData();
}

void UINewActivityTaskGiftView::OnHide() {
  presenter->Release();
  // The model kept since OnOpen is needed here, so it is dropped only afterwards.
  EndPopupProcess(args);
  args = nullptr;
}

void UINewActivityTaskGiftView::SetItemShow(const NewActivityTaskShopItemData* left,
                                            const NewActivityTaskShopItemData* right) {
  ShowRewards(*this, "Panel/LeftPanel/RewardPanel", left);
  ShowRewards(*this, "Panel/RightPanel/RewardPanel", right);
}

// A gift that the activity does not offer shows no button.
void UINewActivityTaskGiftView::SetBtnShow(bool leftReceived, bool rightReceived, int completed, int total,
                                           bool hasLeft, bool hasRight) {
  SetLocalized("Panel/LeftPanel/text_Desc", "活动任务礼包免费描述", completed, total);
  Show(kLeftClaim, hasLeft);
  // The left gift can be claimed only when it is offered, every task is done and it is not yet
  // received: at 9 of 10 it is grey, at 10 of 10 it opens, and once received it is grey again. The
  // right gift below ignores the task counts.
  SetLeftPanelBtnShow(hasLeft && completed >= total && !leftReceived);
  SetLocalized(Format("{0}/text_Tittle", kLeftClaim), leftReceived ? "按钮已领取" : "按钮领取");
  Show(kRightClaim, hasRight);
  SetRightPanelBtnShow(hasRight && !rightReceived);
  SetLocalized(Format("{0}/text_Tittle", kRightClaim), rightReceived ? "按钮已领取" : "购买按钮2");
}

// Grey is kept the exact opposite of clickable, so the look and the behaviour of the button can't
// drift apart.
void UINewActivityTaskGiftView::SetLeftPanelBtnShow(bool interactable) {
  SetInteractable(kLeftClaim, interactable);
  SetGrey(kLeftClaim, !interactable);
}

void UINewActivityTaskGiftView::SetRightPanelBtnShow(bool interactable) {
  SetInteractable(kRightClaim, interactable);
  SetGrey(kRightClaim, !interactable);
}

Vec3 UINewActivityTaskGiftView::GetPosition(int position, int slot) const {
  std::string_view panel;
  if (position == 1) panel = "Panel/LeftPanel/RewardPanel";
  if (position == 2) panel = "Panel/RightPanel/RewardPanel";
  if (panel.empty()) return Vec3(0);
  // A slot without an icon gives zero just as an unknown position does, so callers can't tell the
  // two apart. Slots count from 0, as in ShowRewards.
  const Ref<platform::Node> icon = TryChild(RewardPath(panel, slot) + "/icon");
  return icon ? icon->Position() : Vec3(0);
}

// The purchase window.

void UINewActivityTaskGiftMsgPresenter::RequestData() {
  // Without a model or a matching row, the window's rewards and price are left untouched.
  if (const NewActivityTaskShopItemData* row = m_model ? GiftRow(m_model->giftId) : nullptr) View().ShowRow(*row);
}

// The window stays open until the purchase is granted, which closes it.
void UINewActivityTaskGiftMsgPresenter::OnBuyBtnClick() {
  // No id is passed: the chain buys its own right gift, and the model's giftId serves only for
  // display.
  if (NewActivityTaskControl* chain = Chain()) chain->BuyRightGift();
}

void UINewActivityTaskGiftMsgView::OnCtor() { presenter = MakePresenter<UINewActivityTaskGiftMsgPresenter>(); }

void UINewActivityTaskGiftMsgView::OnLoaded() {
  OnClick("Panel/btn_Buy", {presenter.Get(), &UINewActivityTaskGiftMsgPresenter::OnBuyBtnClick});
  OnClick("Panel/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UINewActivityTaskGiftMsgView); }});
}

void UINewActivityTaskGiftMsgView::RefreshLocalization() {
  SetLocalized("Panel/text_Tittle", "活动任务礼包标题");
  SetLocalized("Panel/text_Desc", "活动任务礼包描述");
  // The price is part of a localized text, so a new language needs the row shown again. The model
  // is still null before the first opening, hence the check.
  if (const NewActivityTaskShopItemData* row = presenter->m_model ? GiftRow(presenter->m_model->giftId) : nullptr) {
    ShowRow(*row);
  }
}

void UINewActivityTaskGiftMsgView::OnOpen(const Ptr<IUIModel>& model) {
  // The model goes in first, because RequestData reads the gift id from it.
  presenter->m_model = model.As<UINewActivityTaskGiftMsgModel>();
  presenter->RequestData();
}

void UINewActivityTaskGiftMsgView::ShowRow(const NewActivityTaskShopItemData& row) {
  ShowRewards(*this, "Panel/RewardPanel", &row);
  SetLocalized("Panel/btn_Buy/text_BuyTittle", "活动任务礼包购买按钮", "$" + PlainNumber(row.PayPrice));
}

}  // namespace fern
