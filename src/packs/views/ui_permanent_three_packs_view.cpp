/*
 * Shows the packs on offer as a row of cards to swipe through, with a mark for each card and an
 * arrow on either side. Opening the window gives the presenter a model; it fetches the pack ids
 * for the model's level and has the view fill cards and marks. Arrows, swipes and refills all move
 * through SetCurrentIndex, which checks the range and then sets arrows, mark and scroll position
 * together. The presenter holds the cards and marks and the view fills them, reusing old ones and
 * hiding the surplus. The count of visible cards must be set before an index is chosen, since the
 * range check depends on it.
 */
#include "packs/views/ui_permanent_three_packs_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_permanent_three_packs_data.h"
#include "packs/ui_system_shop_control.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/toggle.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/check_target_is_in_container.h"
#include "ui/widgets/merge_scroll_rect.h"
#include "ui/widgets/scroll_rect_slide_to_target.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using Direction = MergeScrollRect::eSliderDirection;

// Null until the player, the proxy and the shop all exist; the presenter then leaves the window
// unfilled.
SystemShop_PermanentThreePacks* Packs() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_PermanentThreePacks.Get() : nullptr;
}

const UISystemShopTableData* Row(int packID) {
  return UISystemShopControl::GetInstance().GetUISystemShopTableData(packID);
}

constexpr char kContent[] = "Panel/ScrollView/Viewport/Content";

}  // namespace

// A goods.

void UIPermanentThreePacks_PackItemView::GoodsItemView::Init(const Ref<platform::Node>& gameObject) { go = gameObject; }

void UIPermanentThreePacks_PackItemView::GoodsItemView::Refresh(int iconID, int tokenID, int count) {
  if (!go) return;
  go->SetName(Format("{0}_{1}", tokenID, count));
  const UIElement cell(go);
  UIImageSizeHelper::SetImageSize(iconID, cell.Get<platform::Image>("icon"), Vec3(-6, 24, 0), Vec2(280, 280));
  // The table keeps the token's picture as text. If it doesn't read as a number there is no
  // picture to load, and the small icon is hidden.
  if (const std::optional<int> token = TryParseInt(TableRow("table_token", tokenID).Text("TokenIcon")))
    UIImageSizeHelper::SetImageSize(*token, cell.Get<platform::Image>("img_tokenIcon"), Vec3(-90, -136, 0),
                                    Vec2(68, 68));
  else
    cell.Hide("img_tokenIcon");
  cell.SetText("text", ToText(count));
  go->SetActive(true);
}

void UIPermanentThreePacks_PackItemView::GoodsItemView::Hide() {
  if (go) go->SetActive(false);
}

// A card.

void UIPermanentThreePacks_PackItemView::Init(const Ref<platform::Node>& gameObject, UIPermanentThreePacksView&,
                                              UIPermanentThreePacksPresenter&) {
  m_go = gameObject;
  const UIElement card(m_go);
  card.OnClick("UIBuyButton", {this, &UIPermanentThreePacks_PackItemView::OnClickBuyButton});
  // Each card listens for the countdown on its own account, so the view has no need to pass the
  // time along.
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_TIMER,
                    {this, &UIPermanentThreePacks_PackItemView::OnScheduleCallback});
  card.Show("text_Debug", GameConstants::DEBUG_MODEL);
}

// The watch reads the frame's corners once, as it starts. The window is still growing in its opening animation when
// the cards are built, so the watch starts with the first drag, when the window stands at its full size: a card
// wholly inside the frame then counts as inside.
fern::CheckTargetIsInContainer& UIPermanentThreePacks_PackItemView::Watch(UIPermanentThreePacksView& view) {
  if (!CheckTargetIsInContainer) {
    CheckTargetIsInContainer = m_go->GetOrAddComponent<fern::CheckTargetIsInContainer>();
    CheckTargetIsInContainer->Container = platform::RectLayout::Of(*view.Child("Panel/ScrollView/Viewport"));
  }
  return *CheckTargetIsInContainer;
}

void UIPermanentThreePacks_PackItemView::Refresh(int packID, int index) {
  m_packID = packID;
  Index = index;
  // Looked up before anything is drawn, as the badge, goods and description below all read this
  // row. Without a row the card still shows, with no goods, badge or description.
  m_SystemShopTableData = Row(packID);
  const UIElement card(m_go);
  SetOffset();
  if (m_SystemShopTableData)
    card.Get<UIBuyButton>("UIBuyButton")->SetButton(m_SystemShopTableData->payType, m_SystemShopTableData->price, -1);
  RefreshGoodsContent();
  SetDesc();
  m_go->SetName(Format("{0}_{1}", index, packID));
  // The place among the siblings equals the card's index, which holds only because the view has
  // moved both spacers behind the cards beforehand.
  m_go->SetSiblingIndex(index);
  card.SetText("text_Debug", Format("packid={0}", packID));
  Showing = true;
  m_go->SetActive(true);
}

void UIPermanentThreePacks_PackItemView::Hide() {
  // With -1 for both numbers and Showing off, the hidden card is left out when the view counts
  // cards, looks for a slide target or gathers those inside the frame.
  m_packID = -1;
  Index = -1;
  Showing = false;
  if (m_go) m_go->SetActive(false);
}

void UIPermanentThreePacks_PackItemView::SetOffset() {
  UIElement(m_go).SetText("Offset/text", m_SystemShopTableData ? m_SystemShopTableData->Discount : std::string());
  UIElement(m_go).Show("Offset", m_SystemShopTableData && !m_SystemShopTableData->Discount.empty());
}

// Two goods stand well apart, three closer, four and more side by side. A goods whose picture is not a number shows
// its own.
void UIPermanentThreePacks_PackItemView::RefreshGoodsContent() {
  const UIElement card(m_go);
  // Stands in for a missing row, so the loops below simply hide every cell. It has to live as long
  // as goods, which is a reference and may refer to it.
  const std::vector<UISystemShopGoodsTableData> none;
  const std::vector<UISystemShopGoodsTableData>& goods =
      m_SystemShopTableData ? m_SystemShopTableData->goodsList : none;
  const size_t n = goods.size();
  if (platform::Row* row = card.Child("GoodsContent")->GetComponent<platform::Row>().Get())
    row->SetSpacing(n <= 2 ? 150.0f : n == 3 ? 40.0f : 0.0f);
  const Ref<platform::Node> templ = card.Child("Item");
  for (size_t i = 0; i < n; ++i) {
    // Cells are reused between packs: going from three goods to one refills cell 0 and hides 1 and
    // 2.
    if (i >= m_goodsItemViews.size()) {
      const Ptr<GoodsItemView> cell = Make<GoodsItemView>();
      cell->Init(templ->Clone(card.Child("GoodsContent")));
      m_goodsItemViews.push_back(cell);
    }
    // A goodsImage of "305" gives picture 305; text that is no number, with an idOrNumber of 12,
    // gives 12. In the call below goodsType serves as the token's row id in table_token.
    const int picture = TryParseInt(goods[i].goodsImage).value_or(goods[i].idOrNumber);
    m_goodsItemViews[i]->Refresh(picture, goods[i].goodsType, goods[i].quantity);
  }
  for (size_t i = n; i < m_goodsItemViews.size(); ++i) m_goodsItemViews[i]->Hide();
}

void UIPermanentThreePacks_PackItemView::SetDesc() {
  UIElement(m_go).SetText("Desc", m_SystemShopTableData ? Localize(m_SystemShopTableData->descKey) : std::string());
}

void UIPermanentThreePacks_PackItemView::OnClickBuyButton() {
  // A card whose pack has no row has nothing to sell, so the tap does nothing and isn't reported.
  if (!m_SystemShopTableData) return;
  BIEventHelper::SendSystemPurchaseBIEvent(m_SystemShopTableData->appleShopID, BI::StepOfBuySomething::点击购买按钮);
  PayProxy::PayCoin(ToNumber(m_SystemShopTableData->payType), m_SystemShopTableData->price,
                    m_SystemShopTableData->appleShopID, BI::ObtainPath::空, false);
}

void UIPermanentThreePacks_PackItemView::OnScheduleCallback(int seconds) {
  // Hidden cards are written to as well, so a card that is used again carries the time of the last
  // tick.
  if (m_go)
    UIElement(m_go).SetText("Timer/text_Timer",
                            TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, seconds));
}

// A mark.

void UIPermanentThreePacks_MarkItemView::Init(const Ref<platform::Node>& gameObject) {
  m_go = gameObject;
  // May be null when the mark has no toggle; the mark then still shows but never lights.
  m_toggle = m_go ? m_go->GetComponent<platform::Toggle>() : nullptr;
}

void UIPermanentThreePacks_MarkItemView::Refresh(int index) {
  m_index = index;
  Showing = true;
  m_go->SetActive(true);
  m_go->SetSiblingIndex(index);
  m_go->SetName(ToText(index));
}

void UIPermanentThreePacks_MarkItemView::Light(int index) {
  // Only switches a toggle on. Nothing here switches off the mark that was lit before.
  if (index == m_index && m_toggle) m_toggle->SetOn(true);
}

void UIPermanentThreePacks_MarkItemView::Hide() {
  Showing = false;
  m_index = -1;
  if (m_go) m_go->SetActive(false);
}

// The window.

void UIPermanentThreePacksView::OnCtor() { m_presenter = MakePresenter<UIPermanentThreePacksPresenter>(); }

void UIPermanentThreePacksView::OnLoaded() {
  // Both widgets sit on the same node: one reports how the player drags, the other moves the
  // content to a chosen card.
  m_PackScrollRect = Get<MergeScrollRect>("Panel/ScrollView");
  m_PackSlideToTarget = Get<ScrollRectSlideToTarget>("Panel/ScrollView");
  OnClick("Panel/Arrow_l", {this, &UIPermanentThreePacksView::OnClickBtnArrow_L});
  OnClick("Panel/Arrow_r", {this, &UIPermanentThreePacksView::OnClickBtnArrow_R});
  OnClick("Panel/btn_Close", {this, [this] { Close(); }});
  // Assigned rather than added, so this is the scroll view's one handler for the end of a drag.
  m_PackScrollRect->OnEndDragEvent = {this, [this](platform::PointerEvent&) { OnEndDragScrollRect(); }};
  AdjustPlaceHolderWidth();
}

// Neither arrow checks the range, because SetCurrentIndex turns down -1 or an index past the last
// card.
void UIPermanentThreePacksView::OnClickBtnArrow_L() { m_presenter->SetCurrentIndex(m_presenter->CurrentIndex() - 1); }
void UIPermanentThreePacksView::OnClickBtnArrow_R() { m_presenter->SetCurrentIndex(m_presenter->CurrentIndex() + 1); }

// Spacers before the first card and after the last, so that either can stand in the middle.
void UIPermanentThreePacksView::AdjustPlaceHolderWidth() {
  // Half of what a card leaves free. With a root 1200 wide and a card 800 wide, each spacer is
  // 200, so leaving layout spacing aside the first card's centre falls at 200 + 400 = 600, the
  // middle of the screen.
  const float width = (UIManager::GetInstance().GetUIRootSizeData().x - PackItemWidth) * 0.5f;
  for (const char* spacer : {"/Empty_l", "/Empty_r"})
    platform::RectLayout::Of(*Child(std::string(kContent) + spacer))->SetSize(Vec2(width, 200));
}

// Again on every opening: a window resized since the template loaded leaves the first card off the middle.
void UIPermanentThreePacksView::OnOpen(const Ptr<IUIModel>& args) {
  AdjustPlaceHolderWidth();
  if (const Ptr<UIpermanentThreePacksModel> model = args.As<UIpermanentThreePacksModel>()) m_presenter->SetModel(model);
}

// The popup queue goes on, when it was the queue that opened the window: another popup's turn is not given up.
void UIPermanentThreePacksView::OnHide() {
  if (m_presenter->InProcess()) Notify(MSG_POPUP_PROCESSING_END);
}

void UIPermanentThreePacksView::Refresh(const std::vector<int>& packIDs) {
  UIPermanentThreePacksPresenter& p = *m_presenter;
  const Ref<platform::Node> content = Child(kContent);
  const Ref<platform::Node> left = Child(std::string(kContent) + "/Empty_l");
  const Ref<platform::Node> right = Child(std::string(kContent) + "/Empty_r");
  // The spacers go to the end first, because cards take sibling places counted from 0. Three cards
  // then stand as 0, 1, 2, Empty_l, Empty_r, and moving Empty_l to the front below gives Empty_l,
  // 0, 1, 2, Empty_r. Left in front, it would be pushed in among the cards.
  left->SetAsLastSibling();
  right->SetAsLastSibling();
  for (size_t i = 0; i < packIDs.size(); ++i) {
    if (i >= p.PackItemViews.size()) {
      const Ptr<UIPermanentThreePacks_PackItemView> card = Make<UIPermanentThreePacks_PackItemView>();
      card->Init(Child("Panel/PackItem")->Clone(content), *this, p);
      p.PackItemViews.push_back(card);
    }
    p.PackItemViews[i]->Refresh(packIDs[i], static_cast<int>(i));
  }
  // Surplus cards are only hidden; they stay in the list for a later, longer offer.
  for (size_t i = packIDs.size(); i < p.PackItemViews.size(); ++i) p.PackItemViews[i]->Hide();
  left->SetAsFirstSibling();
  right->SetAsLastSibling();
  left->SetActive(true);
  right->SetActive(true);
  int showing = 0;
  for (const Ptr<UIPermanentThreePacks_PackItemView>& card : p.PackItemViews) showing += card->Showing;
  // Must come before SetCurrentIndex at the end, which would otherwise test the index against the
  // previous offer's count.
  p.SetPackItemViews_ShowingCount(showing);
  // With nothing left to sell the window closes itself, and marks and current index stay
  // untouched.
  if (showing == 0) {
    UIManager::GetInstance().Close(UIDefine::UIPermanentThreePacksView);
    return;
  }
  // One mark per card under the same index, which is how LightMarkItem finds the right one.
  for (size_t i = 0; i < packIDs.size(); ++i) {
    if (i >= p.MarkItemViews.size()) {
      const Ptr<UIPermanentThreePacks_MarkItemView> mark = Make<UIPermanentThreePacks_MarkItemView>();
      mark->Init(Child("Panel/MarkItem")->Clone(Child("Panel/Content")));
      p.MarkItemViews.push_back(mark);
    }
    p.MarkItemViews[i]->Refresh(static_cast<int>(i));
  }
  for (size_t i = packIDs.size(); i < p.MarkItemViews.size(); ++i) p.MarkItemViews[i]->Hide();
  // Each refill returns to the first card, even if a refresh message arrives while the player is
  // looking at another.
  p.SetCurrentIndex(0);
}

void UIPermanentThreePacksView::ShowArrow(bool showLeft, bool showRight) {
  Show("Panel/Arrow_l", showLeft);
  Show("Panel/Arrow_r", showRight);
}

void UIPermanentThreePacksView::LightMarkItem(int index) {
  for (const Ptr<UIPermanentThreePacks_MarkItemView>& mark : m_presenter->MarkItemViews)
    if (mark->Showing && mark->m_index == index) mark->Light(index);
}

void UIPermanentThreePacksView::SlideToTarget(int index) {
  for (const Ptr<UIPermanentThreePacks_PackItemView>& card : m_presenter->PackItemViews) {
    // Showing is tested with the index, so a card out of use is never the target. An index without
    // a card starts no slide.
    if (card->Showing && card->Index == index) {
      StartRoutine(this, SlideNextFrame(card->m_go));
      return;
    }
  }
}

Routine UIPermanentThreePacksView::SlideNextFrame(Ref<platform::Node> target) {
  // A card that Refresh has just shown or moved gets a frame to be laid out before its position is
  // used.
  co_await NextFrame();
  // Checked after the wait, since the widget or the card may have gone in the meantime.
  if (m_PackSlideToTarget && target) m_PackSlideToTarget->StartSlide(platform::RectLayout::Of(*target));
}

// After a swipe the next card inside the viewport that way comes to the middle, else the current one again.
void UIPermanentThreePacksView::OnEndDragScrollRect() {
  // Gathered anew after every drag, in the order of the cards, so the indices run upwards.
  m_InContainerItems.clear();
  for (const Ptr<UIPermanentThreePacks_PackItemView>& card : m_presenter->PackItemViews)
    if (card->Showing && card->Watch(*this).GetTargetIsInContainer()) m_InContainerItems.push_back(card->Index);
  const int current = m_presenter->CurrentIndex();
  const Direction way = m_PackScrollRect ? m_PackScrollRect->LastSliderDirection : Direction::None;
  // With card 1 current and cards 1 and 2 inside, Right moves on to 2, while Left finds no lower
  // index and falls through to the end.
  for (const int index : m_InContainerItems) {
    if ((way == Direction::Left && index < current) || (way == Direction::Right && index > current)) {
      m_presenter->SetCurrentIndex(index);
      return;
    }
  }
  // Choosing the current index again is not idle: SetCurrentIndex has no shortcut for an unchanged
  // value, so the card slides back to the middle after a half-hearted drag.
  m_presenter->SetCurrentIndex(current);
}

// The presenter.

void UIPermanentThreePacksPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Cards and marks are clones placed in one view's nodes, so a newly attached view starts with
  // none and builds its own.
  PackItemViews.clear();
  MarkItemViews.clear();
  subscriptions.Add(MSG_UI_SYSTEMSHOP_PERMANENT3PACKS_REFRESHUI,
                    {this, &UIPermanentThreePacksPresenter::OnViewNeedRefresh});
}

void UIPermanentThreePacksPresenter::SetModel(const Ptr<UIpermanentThreePacksModel>& model) {
  // Kept so that a later refresh message can ask for the same level's packs again.
  m_model = model;
  SystemShop_PermanentThreePacks* packs = Packs();
  if (!packs) return;
  m_currentGroupTableData = SystemShop_PermanentThreePacks::TableData().GetTableData_byLevelID(model->levelID);
  // A copy, so the reports below cover exactly the packs that were drawn, even if the shop's list
  // changes meanwhile.
  const std::vector<int> ids = packs->GetShowingPackIDs(model->levelID);
  View().Refresh(ids);
  // Each pack with a product id is reported once per opening; refills through OnViewNeedRefresh
  // don't report it again.
  for (const int id : ids)
    if (const UISystemShopTableData* row = Row(id); row && !row->appleShopID.empty())
      BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::系统入口展示);
}

void UIPermanentThreePacksPresenter::OnViewNeedRefresh() {
  SystemShop_PermanentThreePacks* packs = Packs();
  // The message can arrive while the window is closed or before it has had a model, when there is
  // no level to list packs for.
  if (!View().IsOpen() || !m_model || !packs) return;
  View().Refresh(packs->GetShowingPackIDs(m_model->levelID));
}

void UIPermanentThreePacksPresenter::SetPackItemViews_ShowingCount(int count) { packItemViews_ShowingCount = count; }

void UIPermanentThreePacksPresenter::SetCurrentIndex(int value) {
  // With three cards 0 to 2 pass; with none every index is refused, and nothing on screen changes.
  if (value < 0 || value > packItemViews_ShowingCount - 1) return;
  m_currentIndex = value;
  // Of three cards, the first has only the right arrow, the second both and the last only the
  // left. A single card has neither.
  View().ShowArrow(value != 0, packItemViews_ShowingCount > 1 && value < packItemViews_ShowingCount - 1);
  View().LightMarkItem(value);
  View().SlideToTarget(value);
}

}  // namespace fern
