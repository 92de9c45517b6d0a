/*
 * Takes shop goods through three separate stages: charging the price, handing over what was
 * bought, and serving the daily box. A purchase remembers its goods row and callback, picks a
 * payment route by currency, and reports the result through one common ending, which may come long
 * after the first call when an ad or a dialog stands between. Delivery then compares the level the
 * goods belong to with the level being played, and chooses between the map, a shop bubble and the
 * mailbox, while currencies go straight to the wallet. The daily box must be looked up before its
 * contents can be sent, because sending works on the remembered box.
 */
#include "shop/functions/ui_shop_functions.h"

#include "activities/operational_activities.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/screen.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/views/ui_shop_presenter_new.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int64_t kSourceBuy = 1;  // SPRITE_SOURCE_BUY_TASK_RECEIVE
constexpr int kHomeland = 9999;
constexpr int kNewHomeland = 9998;

// Null before a player exists or while the player has no shop control, so callers test it each
// time instead of keeping it.
Ptr<ShopControl_new> Shop() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->shopControl_new : nullptr;
}

// These types arrive as things on a map, in a bubble or by mail. SendCommonGoods credits the other
// types it handles through CoinHelper.
bool IsSprite(GoodsType type) {
  return type == GoodsType::ARTICLE || type == GoodsType::CHARACTER || type == GoodsType::THUNDER;
}

// Without a mail controller nothing is sent and the caller is not told.
void Mail(int level, int articleId, int count) {
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost)
    mail->SendMailByArticle(level, articleId, count, MailPostData::GetMailBundleID(), 1);
}

void DropOnMap(int64_t type, int id, int count) {
  DropEntityData drop(-1, kSourceBuy, Cell(0), -1, -1);
  drop.DropItem(type, id, count);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

}  // namespace

UIShop_BaseFunction_new::UIShop_BaseFunction_new(UIShopPresenter_new* presenter) {
  if (presenter) shopPresenter = Ref<UIShopPresenter_new>(presenter);
}

// Buying.

void UIShop_BuyGoodsFunction::BuyCommonGoods(const ShopGoodsTableData& goods, const Action<bool>& callback) {
  // The row is kept by address, not copied, and the ad and diamond routes read it again when their
  // answer comes. It must therefore outlive the payment, and one object carries one purchase at a
  // time.
  TableData = &goods;
  OnPurchaseEnd_Callback = callback;
  PayFunc();
}

// True means paid on the spot. False covers a refusal as well as a payment still waiting for a
// dialog, an ad or the store, so the outcome should be taken from the callback, not from this
// value.
bool UIShop_BuyGoodsFunction::PayFunc() {
  const Ptr<ShopControl_new> shop = Shop();
  if (!shop || !TableData) return false;
  const ShopGoodsTableData& goods = *TableData;
  // A goods sold out cannot be paid for again: 0 left is none, not "no limit".
  if (shop->GetGoodsRemainingCount(goods.goodsID) == 0) {
    Logger::LogWarning("UIShop_BuyGoodsFunction: goods ", goods.goodsID, " is sold out");
    return false;
  }
  // The price is fixed here, before OnPurchaseEnd runs PriceChanged. If a goods costs 10 now and
  // 12 after this sale, NotifyBI still reports the 10 that was paid.
  currentPrice = static_cast<int>(shop->GetCurrentPrice(goods.goodsID));
  switch (goods.currencyType) {
    case PayType::FREE:
      // Overrides whatever price the shop control gave, so the report shows 0.
      currentPrice = 0;
      OnPurchaseEnd(true);
      NotifyBI(currentPrice);
      return true;
    case PayType::GOLD:
    case PayType::ORE:
    case PayType::GOLD_HEROIC: {
      const bool paid = PayProxy::PayCoin(ToNumber(goods.currencyType), static_cast<float>(currentPrice), "",
                                          BI::ObtainPath::普通商店);
      // A refused payment also ends the purchase, so the caller hears false before any tip is
      // shown.
      OnPurchaseEnd(paid);
      if (paid) {
        NotifyBI(currentPrice);
        return true;
      }
      const char* tip = goods.currencyType == PayType::GOLD  ? "屏幕文字金块不足"
                        : goods.currencyType == PayType::ORE ? "屏幕文字原石不足"
                                                             : "商店其他文字key16";
      // A missing translation drops only the short tip; the insufficient coins view is asked for
      // either way.
      if (const std::string text = Localize(tip); !text.empty()) UICommonTools::GetInstance().ShowCommonTips(text);
      UICommonTools::GetInstance().ShowInsufficientCoinsView(currentPrice);
      return false;
    }
    // Nothing is charged yet when this case returns. The popup's BUY button answers later, and its
    // handler reads TableData and currentPrice from this object, so both must still describe the
    // same purchase then.
    case PayType::DIAMOND: {
      auto confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, std::string(),
                                                ToNumber(PayType::DIAMOND), static_cast<float>(currentPrice), -1,
                                                Localize(goods.goodsNameKey));
      confirm->CoinObtainPath = BI::ObtainPath::普通商店;
      confirm->AddButtonCB(PopUpButtonType::BUY,
                           {this, [this](bool paid) {
                              OnPurchaseEnd(paid);
                              if (paid)
                                NotifyBI(currentPrice);
                              else
                                UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字精灵粉尘不足"));
                            }});
      Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
      return false;
    }
    case PayType::USD:
      // The price is passed as -1 and the product id names the goods instead. This route does not
      // go through OnPurchaseEnd here, so the remaining count, the price and the callback are left
      // alone.
      PayProxy::PayCoin(ToNumber(PayType::USD), -1, goods.goodsAppleshopID, BI::ObtainPath::空);
      BIEventHelper::SendClickBtnEvent(BI::BIButtonType::ShopCash);
      return false;
    case PayType::VIDEO_AD: PayWithAD(); return false;
    default: return false;
  }
}

void UIShop_BuyGoodsFunction::PayWithAD() {
  const int adId = TableData->adID_VideoAD_Pay;
  // The ad id is captured by value and compared with the answer: while ad 7 is awaited, an answer
  // for ad 9 ends nothing.
  AdSystem::GetInstance().PlayAd(adId, {this, [this, adId](int answeredAd, bool success) {
                                          if (answeredAd == adId) OnPurchaseEnd(success);
                                        }});
}

void UIShop_BuyGoodsFunction::OnPurchaseEnd(bool success) {
  if (!TableData) return;
  // Copied first because the callback may start another purchase and replace TableData; the result
  // message must still name this goods.
  const int goodsID = TableData->goodsID;
  // The count and price are updated before the callback and the result message, so listeners that
  // read them see the state after the sale. A failure skips this step but is still announced.
  if (success) PaySuccessFunc();
  OnPurchaseEnd_Callback(success);
  Notify(MSG_UI_SHOP_BUYGOODS_RESULT, goodsID, success);
}

void UIShop_BuyGoodsFunction::PaySuccessFunc() {
  if (const Ptr<ShopControl_new> shop = Shop()) {
    shop->ReduceGoodsRemainingCount(TableData->goodsID, 1);
    shop->PriceChanged(TableData->goodsID);
  }
  // This comes before the caller's callback, so a delivery started from that callback may find the
  // shop closed and drop on the map instead of using bubbles.
  if (TableData->BoughtThenCloseView) UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  Notify(MSG_TASK_NOTIFYTASK_BUYINSHOP);
}

void UIShop_BuyGoodsFunction::NotifyBI(int price) {
  // The parameters are a reused member. Without clearing, an activityid from an earlier purchase
  // would stay in the report when no activity runs on this level.
  m_parameters.Clear();
  const int level = UIShop_SendGoodsFunction_new::CurrentLevelID();
  if (const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities) {
    if (const std::optional<int> activity = activities->RunningActivityOnLevel(level))
      m_parameters.Set("activityid", ToText(*activity));
  }
  m_parameters.Set("position", ToText(level));
  m_parameters.Set("itemID", ToText(TableData->goodsID));
  m_parameters.Set("itemname", Localize(TableData->goodsNameKey));
  m_parameters.Set("amount", ToText(price));
  m_parameters.Set("currency_type", ToText(ToNumber(TableData->currencyType)));
  const Ptr<ShopControl_new> shop = Shop();
  // Read after OnPurchaseEnd has lowered the remaining count; 0 stands in when there is no shop
  // control.
  m_parameters.Set("buytimes", ToText(shop ? shop->GetBuyTimes(TableData->goodsID) : 0));
  Notify(MSG_BI_EVENT, std::string("store"), m_parameters);
}

// Sending.

UIShop_SendGoodsFunction_new::UIShop_SendGoodsFunction_new(UIShopPresenter_new* presenter)
    : UIShop_BaseFunction_new(presenter),
      _dropLogic(Make<DropLogic>()),
      dropInputData(-1, kSourceBuy, Cell(0), -1, -1) {}

// Defined here because the header only forward-declares DropLogic, and its full type is known in
// this file.
UIShop_SendGoodsFunction_new::~UIShop_SendGoodsFunction_new() = default;

// Gives -1 when there is no player or no current level. It is static because the buying side uses
// it for its report too.
int UIShop_SendGoodsFunction_new::CurrentLevelID() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->GetCurrentLevelID().value_or(-1) : -1;
}

bool UIShop_SendGoodsFunction_new::ShopViewIsOpen() {
  return UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new);
}

// Without a window a group must be given; a shared group's contents belong to the homeland, its gifts to the new one.
bool UIShop_SendGoodsFunction_new::TargetLevel(const ShopGoodsTableData& goods, int groupId, bool forGifts,
                                               int& level) const {
  // A group of -1 is resolved from the tab selected in the window, so it needs a presenter. On a
  // false return, level has not been written and must not be used.
  if (groupId == -1) {
    if (!shopPresenter) return false;
    groupId = UIShopTableDataCenter::GetInstance().GetGroupID_By_LevelID_TabID_GoodsID(
        CurrentLevelID(), shopPresenter->CurrentSelectedTabID, goods.goodsID);
    if (groupId == -1) return false;
  }
  const ShopGroupTableData* group = UIShopTableDataCenter::GetInstance().ShopGroupTableDataDic.Find(groupId);
  if (!group) return false;
  level = group->levelID;
  // A shared group splits one purchase in two. Bought while playing level 9999, its contents are
  // delivered on the spot, while its gifts have target 9998 and take the route for another level.
  if (level == UIShopTableDataCenter::kSharedLevel) level = forGifts ? kNewHomeland : kHomeland;
  return true;
}

void UIShop_SendGoodsFunction_new::SendCommonGoods(const ShopGoodsTableData& goods, int groupId) {
  int target = 0;
  if (!TargetLevel(goods, groupId, false, target)) return;
  const bool onMap = CurrentLevelID() == target;
  // The field idOrNumber_GoodsType has two meanings. For a sprite it is the id and quantity is the
  // count: id 120 with quantity 3 gives one mail of 3, three bubbles, or one drop of 3. For a
  // currency it is the amount itself, so 500 adds 500.
  for (const ShopGoodsItemTableData& item : goods.goodsItemDataList) {
    if (IsSprite(item.goodsType)) {
      if (!onMap) {
        Mail(target, item.idOrNumber_GoodsType, item.quantity);
      } else if (ShopViewIsOpen()) {
        // The bubble message has no count, so each unit needs its own message and its own
        // fallback.
        for (int i = 0; i < item.quantity; ++i)
          Notify_Fly_Bubble(goods.goodsID, item.idOrNumber_GoodsType, ToNumber(item.goodsType));
      } else {
        DropOnMap(ToNumber(item.goodsType), item.idOrNumber_GoodsType, item.quantity);
      }
      continue;
    }
    switch (item.goodsType) {
      case GoodsType::GOLD:
      case GoodsType::ORE:
        CoinHelper::OperationNumber(ToNumber(item.goodsType), item.idOrNumber_GoodsType, MonitorOperation::Plus,
                                    BI::ObtainPath::普通商店, item.IgnoreUpperLimit);
        break;
      case GoodsType::DIAMOND:
      case GoodsType::PHYSICAL:
      case GoodsType::GOLD_HEROIC:
        CoinHelper::OperationNumber(ToNumber(item.goodsType), item.idOrNumber_GoodsType, MonitorOperation::Plus,
                                    BI::ObtainPath::普通商店, false);
        break;
      default: break;
    }
  }
}

void UIShop_SendGoodsFunction_new::SendGifts(const ShopGoodsTableData& goods, int groupId) {
  int target = 0;
  if (!TargetLevel(goods, groupId, true, target)) return;
  const int current = CurrentLevelID();
  for (int dropId : goods.dropIDs_AdditionalGifts) {
    if (dropId == -1) continue;
    // The drop is tried at the level being played just to learn what kind of gift it is, and only
    // its first result counts. Sprite gifts are then passed on as the drop id, not as this result;
    // heroic gold uses the result's count.
    const DropEntityData first = GetDropItemType(current, dropId);
    const auto type = static_cast<GoodsType>(first.dropItemType);
    if (current != target) {
      if (IsSprite(type)) {
        if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost)
          mail->SendMailByDrop(target, dropId, MailPostData::GetMailBundleID(), 1);
      } else if (type == GoodsType::GOLD_HEROIC) {
        CoinHelper::OperationNumber(ToNumber(GoodsType::GOLD_HEROIC), first.productCount, MonitorOperation::Plus,
                                    BI::ObtainPath::普通商店, false);
      }
      continue;
    }
    if (ShopViewIsOpen() && IsSprite(type)) {
      Notify_Fly_Bubble_Drop(goods.goodsID, dropId);
      continue;
    }
    // A card of the goods may say where its gift stands; the drop itself lands under the middle of the screen, and
    // is made also when no card answers, as for a purchase granted before the shop was ever opened.
    Notify(MSG_UI_SHOP_GET_SPECIAL_GIFT_POS, goods.goodsID, Action<Vec3>::Unowned([](Vec3) {}));
    DropAtScreenCentre(dropId);
  }
}

void UIShop_SendGoodsFunction_new::DropAtScreenCentre(int dropId) {
  // Half the screen size is its middle: on a 1080 by 1920 screen the point is 540, 960, which is
  // then turned into a map cell.
  const Cell cell = MapTransfer::ConvertScreenToCell(platform::Screen::Size() * 0.5f);
  Notify(MSG_DROP, DropInputDropData(-1, kSourceBuy, cell, -1, -1, dropId));
}

DropEntityData UIShop_SendGoodsFunction_new::GetDropItemType(int levelId, int dropId) {
  // Only the drop id changes between calls; the other input fields keep their constructor values.
  dropInputData.dropId = dropId;
  const TryDropData rolled = _dropLogic->TryDrop(levelId, dropInputData);
  if (rolled.dataList.empty()) {
    // An empty result becomes a record of zeros, so the caller can read its type and count without
    // a null check.
    DropEntityData none;
    none.dropItemType = 0;
    none.tableId = 0;
    none.productCount = 0;
    return none;
  }
  return rolled.dataList.front();
}

// The goods fly from the page that shows them. With the shop open but no page of it showing (another window over it,
// or a page with no cards), nobody sends them: they are the player's all the same, and come down as on a closed shop.
void UIShop_SendGoodsFunction_new::Notify_Fly_Bubble(int goodsId, int articleId, int64_t type) {
  bool sent = false;
  // The answer writes to a local variable through a reference, so a receiver must call it before
  // Notify returns and must not keep it for later.
  Notify(MSG_UI_SHOP_NOTIFY_FLY_BUBBLE, goodsId, articleId, UIShopBubbleType::SPRITE,
         Action<>::Unowned([&sent] { sent = true; }));
  if (!sent) DropOnMap(type, articleId, 1);
}

void UIShop_SendGoodsFunction_new::Notify_Fly_Bubble_Drop(int goodsId, int dropId) {
  bool sent = false;
  Notify(MSG_UI_SHOP_NOTIFY_FLY_BUBBLE, goodsId, dropId, UIShopBubbleType::DROP,
         Action<>::Unowned([&sent] { sent = true; }));
  // The fallback uses the same cell as a gift given with the shop closed.
  if (!sent) DropAtScreenCentre(dropId);
}

// The daily box.

UIShop_DailyBoxFunction_new::UIShop_DailyBoxFunction_new(UIShopPresenter_new* presenter,
                                                         const ShopGoodsTableData* goods,
                                                         const Action<const ShopDailyBoxTableData_new*>& refresh)
    : UIShop_BaseFunction_new(presenter), m_tableData(goods), RefreshShopDailyBoxView_Action(refresh) {
  // Each daily box object hears the refresh of every daily box goods; OnRefreshView filters by
  // goods id.
  subscriptions.Add(MSG_UI_SHOP_NOTIFY_DAILYBOX_REFRESH, {this, &UIShop_DailyBoxFunction_new::OnRefreshView});
}

const ShopDailyBoxTableData_new* UIShop_DailyBoxFunction_new::GetDailyBoxData() {
  const Ptr<ShopControl_new> shop = Shop();
  if (!m_tableData || !shop) return nullptr;
  const int index = shop->DailyBoxFunction->GetDailyBoxIndex(m_tableData->goodsID);
  if (index == -1) return nullptr;
  // Remembered for SendDailyBoxArticles, which does nothing until a lookup has succeeded. For a
  // daily box goods, idOrNumber_GoodsType selects the box table and the index selects the box in
  // it.
  m_dailyBoxData = UIShopTableDataCenter::GetInstance().GetDailyBoxTableData(m_tableData->idOrNumber_GoodsType, index);
  return m_dailyBoxData;
}

// Only asks for the collection to be recorded by the shop control. Sending the contents is a
// separate call that this method does not make.
void UIShop_DailyBoxFunction_new::BuyDailyBox() {
  if (const Ptr<ShopControl_new> shop = Shop(); shop && m_tableData)
    shop->DailyBoxFunction->CollectDailyBox(m_tableData->goodsID);
}

void UIShop_DailyBoxFunction_new::SendDailyBoxArticles() {
  if (!m_dailyBoxData || m_dailyBoxData->goodsList.empty()) return;
  for (const ShopDailyBoxTableData_Item_new& item : m_dailyBoxData->goodsList) {
    switch (item.goodsType) {
      case GoodsType::ARTICLE:
      case GoodsType::CHARACTER:
        // The game state decides here, not the level id. Outside the homeland the sprites are
        // mailed to level 9999, so they wait there.
        if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND)
          DropOnMap(ToNumber(item.goodsType), item.spriteID, item.number);
        else
          Mail(kHomeland, item.spriteID, item.number);
        break;
      case GoodsType::GOLD:
      case GoodsType::ORE:
      case GoodsType::DIAMOND:
        Logger::Log("CoinProxy UIShop_MoreThanOneGoodsView SendDailyBoxDrop OperationCoin_", ToNumber(item.goodsType));
        CoinHelper::OperationNumber(ToNumber(item.goodsType), item.number, MonitorOperation::Plus,
                                    BI::ObtainPath::每日宝箱, false);
        break;
      default: break;
    }
  }
}

void UIShop_DailyBoxFunction_new::OnRefreshView(int goodsId, int index) {
  // A box for goods 301 ignores a refresh meant for 302. The row found below goes only to the
  // view; m_dailyBoxData keeps the box from the last GetDailyBoxData.
  if (!m_tableData || goodsId != m_tableData->goodsID) return;
  RefreshShopDailyBoxView_Action(
      UIShopTableDataCenter::GetInstance().GetDailyBoxTableData(m_tableData->idOrNumber_GoodsType, index));
}

// Afterwards the other methods return early, since they test the pointers cleared here. Dropping
// the subscription stops refresh messages from reaching a view that has gone.
void UIShop_DailyBoxFunction_new::Release() {
  shopPresenter = nullptr;
  m_tableData = nullptr;
  m_dailyBoxData = nullptr;
  RefreshShopDailyBoxView_Action = nullptr;
  subscriptions.Clear();
}

}  // namespace fern
