/*
 * Runs the special offer's window, a chain of paid and free steps shown as cards. On opening, the
 * presenter takes the offer's list of remaining steps and the view fills cards from it, cloning
 * new ones only when the kept ones run out. A tap on a free step, or the message that a paid one
 * was bought, opens the reward window and scrolls the card away. Once the reward is sent the step
 * is collected, and the collect message refreshes the card now first in line. Timer messages drive
 * the countdown and the closing.
 */
#include "packs/views/ui_special_offer_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_special_offer_data.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "progression/messages.h"
#include "progression/views/ui_reward_view_model.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/ui_clock.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Offer = SystemShop_SpecialOfferPack;
using Status = Offer::ButtonStatus;

// Goods of these two kinds carry an object id in idOrNumber; for the other kinds WriteData uses
// the kind itself as the reward id.
constexpr int kArticle = 1;
constexpr int kCreature = 524288;
constexpr char kContent[] = "Panel/Scroll View/Viewport/Content";

// Null when the player, the shop proxy or the pack itself is absent; each caller below tests for
// that before using the result.
Offer* TheOffer() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_SpecialOfferPack.Get() : nullptr;
}

}  // namespace

// A step's card.

UISpecialOfferItemView::UISpecialOfferItemView()
    : m_goodsItemView_0(Make<UIGiftPackGoodsItemView>()), m_goodsItemView_1(Make<UIGiftPackGoodsItemView>()) {}

void UISpecialOfferItemView::Show(std::string_view path, bool active) const { UIElement(m_goItem).Show(path, active); }

// Must run before Refresh: it sets the node from which the other methods resolve their paths, and
// the window that HideItem and the reward model need.
void UISpecialOfferItemView::Init(const Ref<platform::Node>& gameObject, UISpecialOfferView& panelView) {
  m_goItem = gameObject;
  m_panelView = &panelView;
  const UIElement card(m_goItem);
  // Handlers already on the two buttons are dropped first, so that one tap runs one handler even
  // if Init is repeated on the same node.
  for (const char* path : {"Content/btn_Buy", "Content/btn_Free"})
    if (const Ref<platform::Button> button = card.Get<platform::Button>(path)) button->onClick.Clear();
  card.OnClick("Content/btn_Buy", {this, &UISpecialOfferItemView::OnClickBuyBtn});
  card.OnClick("Content/btn_Free", {this, &UISpecialOfferItemView::OnClickFreeBtn});
  m_goodsItemView_0->Init(card.Child("Content/UIGiftPackageGoodsItem_0"));
  m_goodsItemView_1->Init(card.Child("Content/UIGiftPackageGoodsItem_1"));
  RefreshLocalization();
}

// The buy button has no entry here, since its text is the price that SetPrice writes.
void UISpecialOfferItemView::RefreshLocalization() {
  if (m_goItem) UIElement(m_goItem).SetLocalized("Content/btn_Free/text", "按钮免费");
}

// A repeated call for the same step skips the goods and backgrounds and only rechecks the button.
// The overload without arguments relies on this when a step comes to the front.
void UISpecialOfferItemView::Refresh(int sequenceID, int packID) {
  if (!m_goItem) return;
  m_goItem->SetActive(true);
  // HideItem(true) turns Content off for the scroll, so a card that is used again needs it back
  // on.
  Show("Content", true);
  if (sequenceID != ItemSequenceID) {
    ItemSequenceID = sequenceID;
    m_packID = packID;
    m_goItem->SetName(Format("Step_{0}", sequenceID));
    m_tableData = UISystemShopControl::GetInstance().GetUISystemShopTableData(packID);
    // Without a table row both backgrounds and both cells stay hidden, and SwitchButton skips the
    // price.
    const bool free = m_tableData && m_tableData->payType == PayType::FREE;
    Show("Content/img_Bg_blue", free);
    Show("Content/img_Bg_yellow", m_tableData && m_tableData->payType == PayType::USD);
    const size_t goods = m_tableData ? m_tableData->goodsList.size() : 0;
    const Ptr<UIGiftPackGoodsItemView> cells[] = {m_goodsItemView_0, m_goodsItemView_1};
    // With one entry in goodsList, cell 0 is filled and cell 1 hidden, so goods of the step shown
    // before do not linger. Entries past the second are not drawn.
    for (size_t n = 0; n < 2; ++n) {
      if (n < goods) {
        cells[n]->ToLevelID = m_tableData->toLevelID;
        cells[n]->Refresh(m_tableData->goodsList[n], Vec3(0), Vec2(92, 92), false);
      } else {
        cells[n]->Hide();
      }
    }
  }
  // The lock's clips start only when something has to change, so refreshing a settled card does
  // not replay them.
  if (RefreshButtonStatus()) SwitchButton();
}

// Stores the offer's current status and tells whether the card must be redrawn. The click handlers
// want just the fresh status and ignore the answer. If that changed m_buttonStatus without a
// redraw, the comparison with the screen lets the next Refresh notice it.
bool UISpecialOfferItemView::RefreshButtonStatus() {
  const Offer* offer = TheOffer();
  if (!offer) return false;
  const int status = static_cast<int>(offer->CheckOnePacnButtonStatus(ItemSequenceID));
  if (status != m_buttonStatus) {
    m_buttonStatus = status;
    return true;
  }
  return !UIShowIsMatchLogicStatus();
}

// Draws from m_buttonStatus, so RefreshButtonStatus has to come first. Exactly one button shows:
// buy for the two buy states, free otherwise.
void UISpecialOfferItemView::SwitchButton() {
  const Status status = static_cast<Status>(m_buttonStatus);
  const bool buy = status == Status::BuyWithLockStatus || status == Status::BuyStatus;
  const bool locked = status == Status::BuyWithLockStatus || status == Status::FreeWithLockStatus;
  Show("Content/btn_Buy", buy);
  Show("Content/btn_Free", !buy);
  if (locked)
    LockAppear(false);
  else
    LockDisappear(false);
  if (buy && m_tableData) SetPrice(m_tableData->price);
  OffsetTextPosition(locked);
}

// The lock's clips leave it at its full size when it shows and at a tenth when it has gone.
bool UISpecialOfferItemView::UIShowIsMatchLogicStatus() const {
  const Status status = static_cast<Status>(m_buttonStatus);
  const UIElement card(m_goItem);
  const Ref<platform::Node> lock = card.Child("Content/img_Lock");
  const auto active = [&](std::string_view path) { return card.Child(path)->ActiveInHierarchy(); };
  // The scales are compared exactly, so a lock halfway through its clip counts as a mismatch, and
  // a Refresh at that moment starts the clip again.
  switch (status) {
    case Status::BuyWithLockStatus: return active("Content/btn_Buy") && lock->LocalScale() == Vec3(1);
    case Status::FreeWithLockStatus: return active("Content/btn_Free") && lock->LocalScale() == Vec3(1);
    case Status::BuyStatus: return active("Content/btn_Buy") && lock->LocalScale() == Vec3(0.1f);
    case Status::FreeStatus: return active("Content/btn_Free") && lock->LocalScale() == Vec3(0.1f);
  }
  return false;
}

void UISpecialOfferItemView::LockAppear(bool delay) {
  Show("Content/img_Lock", true);
  StartRoutine(this, AppearOrDisappear(true, delay));
}

// The lock is switched on even for its exit, because the clip plays on that node; shrinking it,
// not deactivating it, takes it out of sight.
void UISpecialOfferItemView::LockDisappear(bool delay) {
  Show("Content/img_Lock", true);
  StartRoutine(this, AppearOrDisappear(false, delay));
}

// Waits 0.68 seconds or a single frame before it plays the clip. The card can lose its node during
// the wait, hence the check that follows.
Routine UISpecialOfferItemView::AppearOrDisappear(bool appear, bool delayOrNot) {
  if (delayOrNot)
    co_await Seconds(0.68f);
  else
    co_await NextFrame();
  if (!m_goItem) co_return;
  if (const Ref<platform::ClipPlayer> clips =
          UIElement(m_goItem).Child("Content/img_Lock")->GetComponent<platform::ClipPlayer>())
    clips->Play(appear ? LockAppearAnimationName : LockDisappearAnimationName);
}

void UISpecialOfferItemView::SetPrice(float price) {
  UIElement(m_goItem).SetText("Content/btn_Buy/text", Format("$ {0}", price));
}

// While the step is locked the text sits at x -15 instead of 0, with y kept at 7. Both texts move,
// so it does not matter which button is showing.
void UISpecialOfferItemView::OffsetTextPosition(bool offset) {
  const Vec2 at = offset ? Vec2(-15, 7) : Vec2(0, 7);
  for (const char* path : {"Content/btn_Buy/text", "Content/btn_Free/text"})
    if (platform::RectLayout* rect = platform::RectLayout::Of(*UIElement(m_goItem).Child(path)))
      rect->SetAnchoredPosition(at);
}

// With the tween, the node stays active as an empty slot that holds its place in the list until
// ScrollAway has finished and turns it off. Without it, a spare card goes at once.
void UISpecialOfferItemView::HideItem(bool playTween) {
  if (!playTween) {
    if (m_goItem) m_goItem->SetActive(false);
    return;
  }
  Show("Content", false);
  if (m_panelView) m_panelView->ScrollContent(m_goItem);
}

void UISpecialOfferItemView::OnClickBuyBtn() {
  if (!m_tableData) return;
  // Sent before the status is known, so taps on a locked step are reported as well.
  BIEventHelper::SendSystemPurchaseBIEvent(m_tableData->appleShopID, BI::StepOfBuySomething::点击购买按钮);
  RefreshButtonStatus();
  const Status status = static_cast<Status>(m_buttonStatus);
  if (status == Status::BuyStatus) {
    PayProxy::PayCoin(ToNumber(m_tableData->payType), m_tableData->price, m_tableData->appleShopID, BI::ObtainPath::空,
                      false);
  } else if (status == Status::BuyWithLockStatus) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("新三段礼包未解锁提示文字"));
    // Playing the appear clip again on a lock that is already there answers the tap along with the
    // tip.
    LockAppear(false);
  }
}

// The goods come through the reward window, and the step counts as collected once they have been credited: a game that
// ends while they are still on their way finds the step still to take, rather than passed with nothing paid.
void UISpecialOfferItemView::OnClickFreeBtn() {
  Offer* offer = TheOffer();
  if (!offer) return;
  // OnBoughtOnePack comes through here too, so a paid step gets its goods only if the offer
  // reports FreeStatus for it by then.
  RefreshButtonStatus();
  const Status status = static_cast<Status>(m_buttonStatus);
  if (status == Status::FreeStatus) {
    const Ptr<UIRewardViewModel> model = Make<UIRewardViewModel>();
    // True when at most one step is left: with three left 3 <= 1 is false, with the last one 1 <=
    // 1 is true.
    model->isNeedSendReward = offer->GetEffectivePackSequenceIDs().size() <= 1;
    if (m_panelView) model->endPos = m_panelView->GetBubblePoistion();
    WriteData(model->rewardDatas);
    // Copied because the card can be given another step before the reward is sent; reading
    // ItemSequenceID in the callback could then collect the wrong one.
    const int step = ItemSequenceID;
    model->onRewardSent = {this, [step] {
                             if (Offer* current = TheOffer()) current->CollectSpecialOfferOnePack(step);
                           }};
    Notify(MSG_NOTIFY_UIREWARDVIEW_SHOW_REWARD, model);
    HideItem(true);
  } else if (status == Status::FreeWithLockStatus) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("新三段礼包未解锁提示文字"));
    LockAppear(false);
  }
}

// Replaces whatever the vector held, and leaves it empty when the card has no table row.
void UISpecialOfferItemView::WriteData(std::vector<RewardData>& rewards) const {
  rewards.clear();
  if (!m_tableData) return;
  for (const UISystemShopGoodsTableData& goods : m_tableData->goodsList) {
    // An entry of kind 1 with idOrNumber 305 and quantity 2 becomes reward 305 times 2; one of
    // kind 7 becomes reward 7, whatever its idOrNumber.
    const bool item = goods.goodsType == kArticle || goods.goodsType == kCreature;
    rewards.push_back({.rewardId = item ? goods.idOrNumber : goods.goodsType,
                       .rewardNum = goods.quantity,
                       .tolevelId = m_tableData->toLevelID});
  }
}

// The window.

void UISpecialOfferView::OnCtor() { m_presenter = MakePresenter<UISpecialOfferPresenter>(); }

void UISpecialOfferView::OnLoaded() {
  OnClick("Panel/btn_Close", {this, [this] { Close(); }});
  OnClick("Panel/btn_Mask", {m_presenter.Get(), &UISpecialOfferPresenter::OnClickMaskBtn});
}

void UISpecialOfferView::OnOpen(const Ptr<IUIModel>&) {
  Logger::Log("UISpecialOfferView.OnOpen()");
  m_presenter->RequestData();
  // An earlier timeout may have left the mask on, where it would catch the taps of this opening.
  SetMaskActive(false);
  BIEventHelper::SendSystemPurchaseBIEvent(Offer::TableData().GetFirstAppleShopID(),
                                           BI::StepOfBuySomething::打开系统界面);
}

void UISpecialOfferView::RefreshLocalization() {
  SetLocalized("Panel/text_Title", "新三段礼包标题文字");
  SetLocalized("Panel/DescPart/text", "新三段礼包描述文字");
  for (const Ptr<UISpecialOfferItemView>& card : m_presenter->ItemViews) card->RefreshLocalization();
}

void UISpecialOfferView::OnHide() {
  if (const Ref<UIClock> clock = Get<UIClock>("Panel/UIClock")) clock->StopTurn();
  Notify(MSG_SHOP_BUBBLE_END);
}

void UISpecialOfferView::Close() {
  UIBaseView::Close();
  Notify(MSG_POPUP_PROCESSING_END);
}

// Cards are matched to steps by position, not by step. After step 1 of 1, 2, 3 is collected, the
// next call gives card 0 step 2, card 1 step 3 and hides card 2.
void UISpecialOfferView::RefreshContent(const std::vector<int>& sequenceIDs) {
  std::vector<Ptr<UISpecialOfferItemView>>& cards = m_presenter->ItemViews;
  const Ref<platform::Node> content = Child(kContent);
  for (size_t i = 0; i < sequenceIDs.size(); ++i) {
    if (i >= cards.size()) {
      const Ptr<UISpecialOfferItemView> card = Make<UISpecialOfferItemView>();
      card->Init(Child("Panel/Item")->Clone(content), *this);
      cards.push_back(card);
    }
    const UISpecialOfferTableData* step = Offer::TableData().TableDatasDic().Find(sequenceIDs[i]);
    // A step without a table row is passed on with pack id -1.
    cards[i]->Refresh(sequenceIDs[i], step ? step->SystemShopID : -1);
  }
  for (size_t i = sequenceIDs.size(); i < cards.size(); ++i) cards[i]->HideItem(false);
  for (const char* spacer : {"/Empty_0", "/Empty_1"}) {
    const Ref<platform::Node> node = Child(std::string(kContent) + spacer);
    // Newly cloned cards land after the spacers, so these are moved back to the end, where they
    // add room below the last card.
    node->SetAsLastSibling();
    node->SetActive(false);
  }
}

void UISpecialOfferView::SetMaskActive(bool active) { Show("Panel/btn_Mask", active); }

void UISpecialOfferView::SetTimer(int seconds) {
  // A layout without the timer text gets no countdown, and its clock is not started either.
  if (!TryChild("Panel/text_Timer")) return;
  SetText("Panel/text_Timer", TimeHelper::GetHaveDayTimeFormat(seconds));
  if (const Ref<UIClock> clock = Get<UIClock>("Panel/UIClock")) clock->StartTurn();
}

void UISpecialOfferView::ScrollContent(const Ref<platform::Node>& card) { StartRoutine(this, ScrollAway(card)); }

// The collected card slides up out of sight, and the next one takes its place at the top.
Routine UISpecialOfferView::ScrollAway(Ref<platform::Node> card) {
  const Ref<platform::ScrollView> scroll = Get<platform::ScrollView>("Panel/Scroll View");
  // Dragging is off while the tween owns the scroll position; the completion callback gives it
  // back.
  scroll->vertical = false;
  for (const char* spacer : {"/Empty_0", "/Empty_1"}) Show(std::string(kContent) + spacer, true);
  // The spacers have to be part of the laid-out content before a position in it means anything,
  // hence the frame's wait.
  co_await NextFrame();
  int count = 0;
  for (const Ref<platform::Node>& child : Child(kContent)->ChildList()) count += child->ActiveSelf();
  if (count <= 3) co_return;
  // Position 1 is the top and 0 the bottom, and the formula moves down by one card out of count -
  // 3. Three cards and two spacers make 5, so the target is 1/2; two cards and two spacers make 4,
  // so it is 0.
  const float target = static_cast<float>(count - 4) / static_cast<float>(count - 3);
  m_scrollTween =
      platform::TweenScrollY(*scroll, target, 0.68f).OnComplete({this, [this, card, scroll] {
                                                                   // Removing the card pulls the rest up by one place,
                                                                   // and the jump back to the top in the same callback
                                                                   // makes up for it, so the cards seem to stand still.
                                                                   if (card) card->SetActive(false);
                                                                   for (const char* spacer : {"/Empty_0", "/Empty_1"})
                                                                     Show(std::string(kContent) + spacer, false);
                                                                   scroll->SetNormalizedPosition(
                                                                       Vec2(scroll->NormalizedPosition().x, 1));
                                                                   scroll->vertical = true;
                                                                 }});
}

Vec3 UISpecialOfferView::GetBubblePoistion() const { return Child("Panel/BubblePos")->Position(); }

// The presenter.

void UISpecialOfferPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Cards belong to the view they were cloned into, so a new view starts with none. Clearing the
  // subscriptions as well keeps a second attach from handling each message twice.
  ItemViews.clear();
  forLife.Clear();
  forLife.Add(MSG_UI_SYSTEMSHOP_SPECIALOFFER_BOUGHT_ONE_PACK, {this, &UISpecialOfferPresenter::OnBoughtOnePack});
  forLife.Add(MSG_UI_SYSTEMSHOP_SPECIALOFFER_COLLECT_ONE_PACK, {this, &UISpecialOfferPresenter::OnCollectOnPack});
  forLife.Add(MSG_SYSTEM_CLOSE, {this, &UISpecialOfferPresenter::OnSystemClose});
  forLife.Add(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMER, {this, &UISpecialOfferPresenter::OnTimerCB});
  forLife.Add(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMEOUT, {this, &UISpecialOfferPresenter::OnTimeOutCB});
}

void UISpecialOfferPresenter::RequestData() {
  Offer* offer = TheOffer();
  if (!offer) return;
  // This points at the offer's own list, not a copy, so OnCollectOnPack sees the list as the offer
  // has left it.
  m_effectiveSequenceIDs = &offer->GetEffectivePackSequenceIDs();
  View().RefreshContent(*m_effectiveSequenceIDs);
}

// Its time ran out while it was open: the offer ends as the player leaves through the mask.
void UISpecialOfferPresenter::OnClickMaskBtn() {
  CloseView();
  // This presenter listens for the same message, so OnSystemClose runs for it too.
  Notify(MSG_SYSTEM_CLOSE, Offer::SystemID);
}

// A bought step is handed over by the same path as a free one. If no card shows the step, nothing
// happens.
void UISpecialOfferPresenter::OnBoughtOnePack(int sequenceID) {
  for (const Ptr<UISpecialOfferItemView>& card : ItemViews)
    if (card->ItemSequenceID == sequenceID) {
      card->OnClickFreeBtn();
      return;
    }
}

// The step in the message is ignored: its card is already scrolling away, and the one to redraw is
// the new first step, whose lock may now open.
void UISpecialOfferPresenter::OnCollectOnPack(int) {
  if (m_effectiveSequenceIDs && !m_effectiveSequenceIDs->empty()) RefreshOnePackItem(m_effectiveSequenceIDs->front());
}

void UISpecialOfferPresenter::RefreshOnePackItem(int sequenceID) {
  for (const Ptr<UISpecialOfferItemView>& card : ItemViews)
    if (card->ItemSequenceID == sequenceID) card->Refresh();
}

void UISpecialOfferPresenter::OnSystemClose(int systemID) {
  if (systemID != Offer::SystemID) return;
  UIManager::GetInstance().Close(UIDefine::UISpecialOfferView);
  UICommonTools::GetInstance().ShowCommonTips(Localize("新三段礼包关闭提示文字"));
}

// With the window closed the offer ends at once. With it open, the mask covers the window and the
// end waits for the player's tap.
void UISpecialOfferPresenter::OnTimeOutCB() {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UISpecialOfferView)) {
    Notify(MSG_SYSTEM_CLOSE, Offer::SystemID);
    return;
  }
  View().SetMaskActive(true);
  UICommonTools::GetInstance().ShowCommonTips(Localize("新三段礼包关闭提示文字"));
}

void UISpecialOfferPresenter::OnTimerCB(int seconds) {
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UISpecialOfferView)) View().SetTimer(seconds);
}

}  // namespace fern
