/*
 * Runs the super points window: four cards, each selling or giving one pack of the current
 * activity. OnLoaded binds the cards to the presenter's four slots, and opening the window loads
 * the table and hands each row to the card at its location. A card asks the activity shop for its
 * button state when it refreshes and again when it is tapped, then starts a payment, gives the
 * goods itself or shows a tip. The presenter also answers requests for a pack's data and refreshes
 * single cards by message. The activity id is static, set by the message that an activity was
 * entered.
 */
#include "packs/views/ui_super_points_pack_view.h"

#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "base/format.h"
#include "base/text.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "packs/activity_shop_messages.h"
#include "packs/messages.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

constexpr const char* kButton = "img_CardBg/Content/btn_Buy";

// Type 1 is an article and every other value counts as biology, so an unknown type is not rejected
// here.
int64_t KindOf(int goodsType) {
  return goodsType == 1 ? GameConstants::GAMEOBJECT_SPRITE_ARTICLE : GameConstants::GAMEOBJECT_SPRITE_BIOLOGY;
}

}  // namespace

// A card.

void UISuperPointsPackGoodsCardView::Init(int index, const UIElement& card) {
  m_index = index;
  m_gameObject = card;
  // The number of cells comes from the layout; a card without this node simply has none, and
  // Refresh then draws no goods.
  if (const Ref<platform::Node> goods = card.TryChild("img_CardBg/Content/trans_GoodsContent")) {
    for (const Ref<platform::Node>& child : goods->ChildList()) {
      auto cell = Make<UIGiftPackGoodsItemView>();
      cell->Init(child);
      cell->Hide();  // until a pack's goods fill it
      m_goodsItemViewList.push_back(cell);
    }
  }
  card.OnClick(kButton, {this, &UISuperPointsPackGoodsCardView::OnClickBuyButton});
}

// A row is copied into the card, so the card does not depend on the presenter's table staying as
// it was. Null means redraw the row already held, and does nothing if there has been none.
void UISuperPointsPackGoodsCardView::Refresh(const UISuperPointsPackTableData* row) {
  if (row) m_tableData = *row;
  if (!m_tableData) return;
  m_gameObject.SetText("img_CardBg/Content/trans_ScorePart/text_Score", ToText(m_tableData->ScoreTips));
  const std::string icon =
      TableRow("table_activity", UISuperPointsPackPresenter::ActivityID_SuperPoints).Text("PointIcon");
  if (!icon.empty()) m_gameObject.SetSprite("img_CardBg/Content/trans_ScorePart/img_Icon", icon);
  // The shorter list decides: four goods on three cells draw three, and no index runs past either
  // list.
  const size_t shown = std::min(m_goodsItemViewList.size(), m_tableData->GoodsTableDataList.size());
  for (size_t i = 0; i < shown; ++i) {
    const UISuperPointsPackTableData::GoodsTableData& goods = m_tableData->GoodsTableDataList[i];
    // An id of 0 or less marks an empty place, which keeps its cell hidden without shifting the
    // goods after it.
    if (goods.GoodsArticleID <= 0) {
      m_goodsItemViewList[i]->Hide();
      continue;
    }
    m_goodsItemViewList[i]->ToLevelID = goods.SendTargetLevel;
    m_goodsItemViewList[i]->Refresh(UISystemShopGoodsTableData(static_cast<int>(KindOf(goods.GoodsType)),
                                                               goods.GoodsArticleID, goods.GoodsQuantity, ""),
                                    Vec3(0), Vec2(85, 85), true);
  }
  ActivityShopProxy* store = ActivityShopProxy::Current();
  // Without a shop the pack counts as already bought, which leaves the button disabled instead of
  // offering something that cannot be delivered.
  m_currentButtonState =
      store ? store->GetBuyButtonState(UISuperPointsPackPresenter::ActivityID_SuperPoints, m_tableData->ID)
            : BuyButtonState::AlreadyBuy;
  SwitchBuyButtonState();
}

// Two texts share the button. A locked pack shows the one in trans_FreePart; in the other states
// text_price holds the price, the word for collecting or the word for collected.
void UISuperPointsPackGoodsCardView::SwitchBuyButtonState() {
  const std::string button = kButton;
  const bool done =
      m_currentButtonState == BuyButtonState::AlreadyCollect || m_currentButtonState == BuyButtonState::AlreadyBuy;
  const bool locked = m_currentButtonState == BuyButtonState::Lock;
  m_gameObject.Show(button + "/img_Disabled", done);
  m_gameObject.Show(button + "/text_price", !locked);
  m_gameObject.Show(button + "/trans_FreePart/img_lock", locked);
  m_gameObject.Show(button + "/trans_FreePart/text_Free", locked);
  // The effect plays only on a button that can be bought or collected now, and only if the layout
  // has it.
  m_gameObject.Show(button + "/vfx_UISuperPointsPackView_Buttun01",
                    m_gameObject.TryChild(button + "/vfx_UISuperPointsPackView_Buttun01") && !done && !locked);
  switch (m_currentButtonState) {
    case BuyButtonState::Lock: m_gameObject.SetText(button + "/trans_FreePart/text_Free", Localize("按钮免费")); break;
    case BuyButtonState::Collect: m_gameObject.SetText(button + "/text_price", Localize("按钮领取")); break;
    case BuyButtonState::CommonBuy:
      m_gameObject.SetText(button + "/text_price", Format("${0}", m_tableData->Price));
      break;
    default: m_gameObject.SetText(button + "/text_price", Localize("按钮已领取")); break;
  }
  // A locked button stays tappable on purpose: OnClickBuyButton answers that tap with the tip on
  // how the pack opens.
  m_gameObject.SetInteractable(button, !done);
  // The fourth pack waits for the other three: its Free stands on grey, not on the green of a pack to take.
  m_gameObject.SetGrey(button, locked);
}

void UISuperPointsPackGoodsCardView::RefreshLocalization() {
  m_gameObject.SetText("img_CardBg/Content/trans_ScorePart/text_Desc", Localize("超级积分礼盒积分文字"));
  // The button's words depend on the state and the price on the row, so this waits until a row has
  // been given.
  if (m_tableData) SwitchBuyButtonState();
}

// A pack for money is granted by the purchase flow; a collect-type pack is given here, on the map or through the
// mailbox of its level, by sprite with its kind.
void UISuperPointsPackGoodsCardView::OnClickBuyButton() {
  if (!m_tableData) return;
  ActivityShopProxy* store = ActivityShopProxy::Current();
  const int activity = UISuperPointsPackPresenter::ActivityID_SuperPoints;
  // Read again because the state may have changed since the card was drawn. In the Collect case
  // the store cannot be null, since a missing store gives AlreadyBuy.
  m_currentButtonState = store ? store->GetBuyButtonState(activity, m_tableData->ID) : BuyButtonState::AlreadyBuy;
  switch (m_currentButtonState) {
    case BuyButtonState::CommonBuy:
      PayProxy::PayCoin(ToNumber(m_tableData->PayType), m_tableData->Price, m_tableData->AppleShopID, BI::ObtainPath{0},
                        false);
      break;
    case BuyButtonState::Collect: {
      const Ptr<Player>& player = GameServer::GetInstance().player;
      // Level 0 stands in when there is no player or no current level.
      const int level = player ? player->GetCurrentLevelID().value_or(0) : 0;
      // Counted first and saved, so a second tap finds it collected.
      store->CollectOnceTime(activity, m_tableData->ID);
      for (const UISuperPointsPackTableData::GoodsTableData& goods : m_tableData->GoodsTableDataList) {
        // Empty places are skipped by the same id test as in Refresh, and so are goods with no
        // quantity.
        if (goods.GoodsArticleID <= 0 || goods.GoodsQuantity <= 0) continue;
        // Goods for level 3 drop on the map while the player is in level 3; from level 5 they are
        // mailed to level 3 instead.
        if (goods.SendTargetLevel == level) {
          DropEntityData drop(-1, 1, Cell(0), -1, -1);
          drop.DropItem(KindOf(goods.GoodsType), goods.GoodsArticleID, goods.GoodsQuantity);
          Notify(MSG_DROP_ITEM_EVENT, drop);
        } else if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
          mail->SendMailBySprite(goods.SendTargetLevel, goods.GoodsArticleID, KindOf(goods.GoodsType),
                                 goods.GoodsQuantity, MailPostData::GetMailBundleID(), 1);
        }
      }
      // The points that the card shows are the activity's own, beside the goods.
      const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
      if (activities) activities->AddPackScore(m_tableData->ActivityID, m_tableData->ScoreTips);
      // The count, the points and the goods, on the map or in another level's mailbox, reach the disk together at the
      // tap.
      SaveTablesNow({GameConstants::STORAGE_TABLE_ACTIVITY_SHOP, GameConstants::STORAGE_TABLE_OPERATIONALACTIVITIES,
                     GameConstants::STORAGE_TABLE_MAIL},
                    true);
      // Redraws the row the card holds with the state after the collection.
      Refresh(nullptr);
      Notify(MSG_ACTIVITYSHOP_SUPERPOINTS_SHOWICON, false);
      break;
    }
    case BuyButtonState::Lock: UICommonTools::GetInstance().ShowCommonTips(Localize("超级积分礼盒说明文字")); break;
    default: break;
  }
}

// The presenter, made when the window is registered.

void UISuperPointsPackPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // The id stays -1 until this message arrives, so the presenter has to be attached before an
  // activity is entered.
  listeners.Add(MSG_ACTIVITY_ENTER, {this, [](int activityId) { ActivityID_SuperPoints = activityId; }});
  listeners.Add(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_GETDATA,
                {this, &UISuperPointsPackPresenter::GetSuperPointsPackTableData});
  listeners.Add(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_REFRESHCARD, {this, &UISuperPointsPackPresenter::RefreshCardView});
}

void UISuperPointsPackPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  listeners.Clear();
}

void UISuperPointsPackPresenter::GetSuperPointsPackTableData(int activityId, int goodsId,
                                                             const Action<const SuperPointsPackData*>& callback) {
  // A request can arrive before the window was ever opened, so the table is loaded here and not
  // only in RequestData.
  m_data.Init();
  const UISuperPointsPackTableData* row =
      m_data.GetGetSuperPointsPackTableDataByActivityID_GoodsID(activityId, goodsId);
  // For an unknown pack the callback is not called at all, so the caller has to be prepared for
  // silence.
  if (!row || !callback) return;
  answer = {.ID = row->ID, .LocationID = row->LocationID, .goods = {}, .ScoreTips = row->ScoreTips};
  for (const UISuperPointsPackTableData::GoodsTableData& goods : row->GoodsTableDataList) {
    answer.goods.push_back({.GoodsType = goods.GoodsType,
                            .GoodsArticleID = goods.GoodsArticleID,
                            .GoodsQuantity = goods.GoodsQuantity,
                            .SendTargetLevel = goods.SendTargetLevel});
  }
  // The pointer leads to a member that the next request overwrites, so a receiver that needs the
  // data later must copy it.
  callback(&answer);
}

void UISuperPointsPackPresenter::RequestData() {
  UIBasePresenter::RequestData();
  m_data.Init();
  RefreshGoodsCardView();
}

void UISuperPointsPackPresenter::RefreshGoodsCardView() {
  for (const UISuperPointsPackTableData& pack :
       m_data.GetSuperPointsPackTableDatasByActivityID(ActivityID_SuperPoints)) {
    // Locations count from 1 and slots from 0: location 4 goes to slot 3, while 0 or 5 is skipped,
    // as is a slot whose card the layout lacks.
    if (pack.LocationID < 1 || pack.LocationID > 4 || !m_itemViewArray[pack.LocationID - 1]) continue;
    m_itemViewArray[pack.LocationID - 1]->Refresh(&pack);
  }
}

void UISuperPointsPackPresenter::RefreshCardView(int locationId) {
  if (locationId < 1 || locationId > 4) return;
  if (m_itemViewArray[locationId - 1]) m_itemViewArray[locationId - 1]->Refresh(nullptr);
  // The fourth card's lock depends on the other packs, so a change to one of them can open it.
  if (m_itemViewArray[3]) m_itemViewArray[3]->Refresh(nullptr);
}

// The index must be 0 to 3; OnLoaded, which calls this, keeps to that range.
void UISuperPointsPackPresenter::SetUISuperPointsPackGoodsCardView(int index, const UIElement& card) {
  m_itemViewArray[index] = Make<UISuperPointsPackGoodsCardView>();
  m_itemViewArray[index]->Init(index, card);
}

void UISuperPointsPackPresenter::RefreshLocalization() {
  for (const Ptr<UISuperPointsPackGoodsCardView>& card : m_itemViewArray) {
    if (card) card->RefreshLocalization();
  }
}

// The window.

void UISuperPointsPackView::OnCtor() { m_presenter = MakePresenter<UISuperPointsPackPresenter>(); }

void UISuperPointsPackView::OnLoaded() {
  OnClick("Panel/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UISuperPointsPackView); }});
  for (int i = 0; i < 4; ++i) {
    // Rope 0 holds the pack of location 1, and so on up to rope 3 for location 4. A missing rope
    // leaves its slot null, which the presenter's loops allow for.
    if (const Ref<platform::Node> card = TryChild(Format("Panel/Content/img_Rope_{0}", i))) {
      m_presenter->SetUISuperPointsPackGoodsCardView(i, UIElement(card));
    }
  }
}

void UISuperPointsPackView::RefreshLocalization() {
  m_presenter->RefreshLocalization();
  SetLocalized("Panel/DescPart/text_Desc", "超级积分礼盒说明文字");
}

void UISuperPointsPackView::OnOpen(const Ptr<IUIModel>&) { m_presenter->RequestData(); }

// The text is rebuilt on each update from the activity's remaining time, and shows a time of 0
// when there are no activities.
void UISuperPointsPackView::Update(float) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  SetText("Panel/TimerPart/text_Timer", TimeHelper::GetHaveDayTimeFormat(activities ? activities->_LeftTime() : 0));
}

}  // namespace fern
