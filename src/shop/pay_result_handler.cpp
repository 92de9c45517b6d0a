/*
 * Settles a cash purchase: InvokeCallback looks the product up by its store id, picks one Buy
 * method by its ShopType, and returns whether that method granted something. The Buy methods find
 * the goods' row themselves or leave it to the listener of a message, and pay out as currency, as
 * drops on the open map, or as mail to the map that the goods are for. The current state or the
 * loaded level, read at that moment, decides between map and mail. InvokeCallback then requests
 * the writes that suit the shop kind, so a grant has to be complete when its Buy method returns.
 */
#include "shop/pay_result_handler.h"
#include "core/time/realtime.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/shop_treasure_controller.h"
#include "shop/views/ui_monthly_card_pop_up_model.h"

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "activitylevel/messages.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_control.h"
#include "base/enums.h"
#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "map/messages.h"
#include "merge/drops/messages.h"
#include "packs/activity_shop_rows.h"
#include "packs/energy_pack_system.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/screen.h"
#include "progression/messages.h"
#include "shop/functions/ui_shop_functions.h"
#include "shop/messages.h"
#include "shop/month_card_control.h"
#include "shop/pay_cache_proxy.h"
#include "shop/pay_manager.h"
#include "shop/pay_proxy.h"
#include "shop/shop_control_new.h"
#include "shop/ui_shop_table_data_center.h"
#include "shop/worker_physical_shop_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_play_effect_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

using BI::StepOfBuySomething;

// The homeland's level id: IsHomeMapOpen pairs it with the homeland's state, and goods groups
// shared by every map resolve to it.
constexpr int kHomelandLevel = 9999;
constexpr int64_t kSourceBuy = 1;
// The two goods types that can lie on a map or travel by mail. Activity rows number their types
// differently and are mapped onto these.
constexpr int64_t kArticle = 1;
constexpr int64_t kCreature = 524288;

// May be null, so callers test the result before they reach for a control.
Ptr<Player> CurrentPlayer() { return GameServer::GetInstance().player; }

int CurrentState() { return GameControl::GetCurrentStateId(); }

// Failures are reported to analytics too, which is why several Buy methods send this step before
// they test `isSuccess`.
StepOfBuySomething Step(bool isSuccess) {
  return isSuccess ? StepOfBuySomething::购买成功 : StepOfBuySomething::购买失败;
}

// The drop goes out as a message and nothing comes back, so the caller must have checked that the
// right map is open.
void DropOnMap(int64_t itemType, int tableId, int count) {
  DropEntityData drop(-1, kSourceBuy, Cell(0), -1, -1);
  drop.DropItem(itemType, tableId, count);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// Single mails of one article each, under one bundle.
bool MailArticles(int level, int articleId, int count) {
  // Without a mail post nothing is sent, and false lets the caller know.
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) return false;
  const std::string bundle = MailPostData::GetMailBundleID();
  // A count of 0 or less sends no mail and still returns true.
  for (int i = 0; i < count; ++i) mail->SendMailByArticle(level, articleId, bundle, 1);
  return true;
}

// A creature goes into the mailbox as a creature: by sprite, with its kind, under one bundle.
bool MailSprites(int level, int64_t kind, int spriteId, int count) {
  // For any other kind, `spriteId` is read as an article id.
  if (kind != kCreature) return MailArticles(level, spriteId, count);
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) return false;
  // One call carries the whole count, unlike the loop in MailArticles.
  mail->SendMailBySprite(level, spriteId, kind, count, MailPostData::GetMailBundleID(), 1);
  return true;
}

// The tip names the map that the goods are for: the one on screen, where they have come down already, or another,
// whose mailbox lets them down as the player arrives there. The mailbox that the player opens is not that one.
void ShowTipPopUpPanel(int levelId) {
  const std::string map = Localize(OrEmpty(TableDatas::GetDataLevel(levelId, "NameKey")));
  Notify(MSG_UI_OPEN_POPUPPANEL,
         UIPureTextPopUpModel::Notice(Localize("弹窗关卡商店购买界面标题"), Localize("弹窗关卡商店购买成功界面", map)));
}

// The map that a shop goods group's contents are for; a group shared by every map is the homeland's.
int GroupLevel(int groupId) {
  // An unknown group gives -1, a shared one 9999, and any other group its own levelID unchanged.
  const ShopGroupTableData* group = UIShopTableDataCenter::GetInstance().ShopGroupTableDataDic.Find(groupId);
  if (!group) return -1;
  return group->levelID == UIShopTableDataCenter::kSharedLevel ? kHomelandLevel : group->levelID;
}

// A level id of a home map, and whether it is the one whose state runs now.
bool IsHomeMapOpen(int levelId) {
  // An id that is not listed, such as -1, counts as closed; in BuyPlaceCallback that sends the
  // plot to the pay cache.
  switch (levelId) {
    case kHomelandLevel: return CurrentState() == GameConstants::GAME_STATE_LEVEL_HOMELAND;
    case GameConstants::HeroicInstanceLevelID: return CurrentState() == GameConstants::GAME_STATE_HEROIC_INSTANCE;
    case GameConstants::PetsEdenLevelID: return CurrentState() == GameConstants::GAME_STATE_PETS_EDEN;
    default: return false;
  }
}

// What a pack holds, onto the open map or into the mailbox of the pack's map. Whether anything was granted.
bool HandSystemGoods(const UISystemShopTableData& row) {
  // Packs of a group and single packs (groupID 0 or less) announce the sale by different messages,
  // in both cases before the goods are paid out.
  if (row.groupID > 0)
    Notify(MSG_UI_SYSTEMSHOP_BUY_SUCCESS, row.systemID);
  else
    Notify(MSG_SYSTEM_CLOSE, row.systemID);
  // The middle of the screen, where the coin animation starts: a screen of 1920 by 1080 gives
  // (960, 540, 0).
  const Vec3 start(platform::Screen::Size() * 0.5f, 0);
  // Kept apart from `granted`, since only goods that went to another map call for the tip.
  bool mailed = false;
  bool granted = false;
  for (const UISystemShopGoodsTableData& goods : row.goodsList) {
    switch (goods.goodsType) {
      case kArticle:
      case kCreature:
        // A drop needs the pack's own map to be loaded. Elsewhere one mail takes the whole
        // quantity, and with no mail post either, this line of goods grants nothing.
        if (PayResultHandler::CurrentLevelID() == row.toLevelID) {
          DropOnMap(goods.goodsType, goods.idOrNumber, goods.quantity);
          granted = true;
        } else if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
          mail->SendMailByArticle(row.toLevelID, goods.idOrNumber, goods.quantity, MailPostData::GetMailBundleID(), 1);
          mailed = granted = true;
        }
        break;
      // These two types are added without the coin animation that the next group plays.
      case 1000:
      case 1001:
        // One line of goods that succeeds makes the whole pack count as granted, even if a later
        // one fails. Unlike a short-circuiting ||, the |= still runs the call when `granted` is
        // already true.
        granted |=
            CoinHelper::OperationNumber(goods.goodsType, goods.quantity, MonitorOperation::Plus, BI::ObtainPath::充值);
        break;
      case 1002:
      case 1013:
      case 1015:
      case 1024:
        granted |=
            CoinHelper::OperationNumber(goods.goodsType, goods.quantity, MonitorOperation::Plus, BI::ObtainPath::充值);
        Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, goods.goodsType, goods.quantity, start, nullptr);
        break;
      case 1009:
        // The animation message is for pack 106 alone; the amount is added for any pack.
        if (row.systemID == 106) Notify(MSG_ENERGY_PACKVIEW_ADD_ANIMATION, goods.quantity);
        granted |=
            CoinHelper::OperationNumber(goods.goodsType, goods.quantity, MonitorOperation::Plus, BI::ObtainPath::充值);
        break;
      case 1016:
        // Runs once for each line of goods; the quantity plays no part here.
        if (const Ptr<Player> player = CurrentPlayer(); player && player->workerControl)
          granted |= player->workerControl->AddExtraWorker();
        break;
      // Other types leave `granted` as it was, so a pack that holds nothing else returns false.
      default: break;
    }
  }
  // One tip after the loop, however many lines were mailed.
  if (mailed) ShowTipPopUpPanel(row.toLevelID);
  return granted;
}

}  // namespace

// Made once and shared by the diamond and the common goods methods.
PayResultHandler::PayResultHandler() : m_sendGoodsFunction(Make<UIShop_SendGoodsFunction_new>(nullptr)) {}

// Defined here, where UIShop_SendGoodsFunction_new is a complete type; the header only declares
// it.
PayResultHandler::~PayResultHandler() = default;

int PayResultHandler::CurrentLevelID() {
  const Ptr<Player> player = CurrentPlayer();
  // No player and a player without a level both give -1.
  return player ? player->GetCurrentLevelID().value_or(-1) : -1;
}

bool PayResultHandler::InvokeCallback(const std::string& appleShopID, bool isSuccess, bool callerSaves) {
  const PaymentProductInfo* found = PayManager::GetInstance().GetPaymentProductInfo(appleShopID);
  // An unknown product id ends here, before any message or write.
  if (!found) return false;
  // A copy, so that `info` stays valid whatever the listeners notified below do to the manager's
  // products.
  const PaymentProductInfo info = *found;
  bool granted = false;
  switch (info.ShopType) {
    case 1: granted = BuyDiamondCallback(info, isSuccess); break;
    case 2: granted = BuyPlaceCallback(info, isSuccess); break;
    case 3: granted = BuyCommonGoodsCallback(info, isSuccess); break;
    case 4: granted = BuySystemGoodsCallback(info, isSuccess); break;
    case 5: granted = BuyDiscountShopGoodsCallback_Activity(info, isSuccess); break;
    case 6: granted = BuyMysteryJarCallback_Activity(info, isSuccess); break;
    case 7: granted = BuyPassVip(info, isSuccess); break;
    case 8: granted = BuySuperPointsPackCallback_Acitvity(info, isSuccess); break;
    case 9: granted = BuyShopTreasure(info, isSuccess); break;
    case 10: granted = BuyNewMontlyCard(info, isSuccess); break;
    case 11: granted = BuyActivityVip(info, isSuccess); break;
    case 12: granted = BuyActivityPhysicalCallback_Activity(info, isSuccess); break;
    case 13: granted = BuyActivityTaskGift(info, isSuccess); break;
    case 14: granted = BuyPhysicalGift(info, isSuccess); break;
    // Such a product grants nothing, but still sends the button message and requests both writes.
    default: Logger::LogWarning("PayResultHandler: ", appleShopID, " has no shop kind ", info.ShopType); break;
  }
  // Sent after a failure as well as a success, so that a listening button hears of the outcome
  // either way.
  Notify(MSG_UI_NOTIFY_BUY_BTN, info.ShopID, true);
  // A write of its own could reach the disk ahead of the caller's record that the order was granted.
  if (callerSaves && granted) return granted;
  const int player = GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER;
  const int level = GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL;
  // Plots (2) and treasure chests (9) write the level only; diamonds (1), the pass (7) and monthly
  // cards (10) write the player only. Any other kind writes both: a pack of kind 4, for example,
  // can add currency and drop articles on the map in one purchase. A purchase that granted nothing
  // comes here too, even with `callerSaves`.
  if (info.ShopType == 2 || info.ShopType == 9) {
    Notify(MSG_STORAGE_WRITE_INLEVEL, level, true, true);
  } else if (info.ShopType == 1 || info.ShopType == 7 || info.ShopType == 10) {
    Notify(MSG_STORAGE_WRITE_INLEVEL, player, true, true);
  } else {
    Notify(MSG_STORAGE_WRITE_INLEVEL, player, true, true);
    Notify(MSG_STORAGE_WRITE_INLEVEL, level, true, true);
  }
  return granted;
}

void PayResultHandler::GetPayResultCache() {
  const Ptr<Player> player = CurrentPlayer();
  // Without a player or either of the two proxies, nothing is read from the cache.
  if (!player || !player->payCacheProxy || !player->payProxy) return;
  // Each id runs through InvokeCallback as a new success without `callerSaves`, so each plot
  // requests its own write of the level.
  for (const std::string& id : player->payCacheProxy->GetPayCache())
    player->payProxy->ResultHandler().InvokeCallback(id, true);
}

bool PayResultHandler::BuyDiamondCallback(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const ShopGoodsTableData* goods = UIShopTableDataCenter::GetInstance().Goods(info.ShopID);
  // The exception leaves InvokeCallback before its button message and its writes.
  if (!goods) throw KeyError(Format("PayResultHandler: no shop goods {0} for {1}", info.ShopID, info.CommodityId));
  // The row must sell diamonds for US dollars. Kinds 1 and 3 share one goods table and split it by
  // this test, so a row under the wrong kind grants nothing.
  if (goods->currencyType != PayType::USD || goods->goodsType != GoodsType::DIAMOND) return false;
  // The gifts come first and do not affect the result, which reports the diamonds alone.
  m_sendGoodsFunction->SendGifts(*goods, info.ShopParameter1);
  const bool granted = CoinHelper::OperationNumber(CoinTypeEnum::Diamond, goods->idOrNumber_GoodsType,
                                                   MonitorOperation::Plus, BI::ObtainPath::充值);
  // Counted before the refresh message below, so that a card redrawn by it can show the new
  // remainder.
  if (const Ptr<Player> player = CurrentPlayer(); player && player->shopControl_new)
    player->shopControl_new->ReduceGoodsRemainingCount(goods->goodsID, 1);
  Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND);
  Notify(MSG_UI_SHOP_CARD_REFRESH, goods->goodsID, info.ShopParameter1);
  return granted;
}

// A plot opens only on its own map; bought elsewhere it waits in the pay cache until that map is loaded.
bool PayResultHandler::BuyPlaceCallback(const PaymentProductInfo& info, bool isSuccess) {
  // The report and the closing of the popup apply to a failed purchase too, hence their place
  // before the test.
  BIEventHelper::SendSystemPurchaseBIEvent(info.CommodityId, Step(isSuccess));
  UIManager::GetInstance().Close(UIDefine::UIPlacePopUpView);
  if (!isSuccess) return false;
  // For a plot, ShopParameter1 is the level id of its map: 9999 opens the plot at once on the
  // homeland and caches it in any other state.
  if (!IsHomeMapOpen(info.ShopParameter1)) {
    const Ptr<Player> player = CurrentPlayer();
    // With no cache to hold the id, the plot must not count as handled.
    if (!player || !player->payCacheProxy) return false;
    player->payCacheProxy->AddPayCache(info.CommodityId);
    return true;
  }
  // For a plot, ShopID is the map group to unlock.
  Notify(MSG_MAP_GROUP_UNLOCK, info.ShopID);
  return true;
}

bool PayResultHandler::BuyCommonGoodsCallback(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const ShopGoodsTableData* goods = UIShopTableDataCenter::GetInstance().Goods(info.ShopID);
  if (!goods) throw KeyError(Format("PayResultHandler: no shop goods {0} for {1}", info.ShopID, info.CommodityId));
  // The counterpart of the test in BuyDiamondCallback: diamonds are refused here and granted only
  // through kind 1.
  if (goods->currencyType != PayType::USD || goods->goodsType == GoodsType::DIAMOND) return false;
  if (const Ptr<Player> player = CurrentPlayer(); player && player->shopControl_new)
    player->shopControl_new->ReduceGoodsRemainingCount(goods->goodsID, 1);
  // ShopParameter1 is the goods group, which also gives the tip below its map.
  m_sendGoodsFunction->SendGifts(*goods, info.ShopParameter1);
  m_sendGoodsFunction->SendCommonGoods(*goods, info.ShopParameter1);
  Notify(MSG_UI_SHOP_CARD_REFRESH, goods->goodsID, info.ShopParameter1);
  // The homeland shows no tip. In any other state it names the group's map, which is the homeland
  // for a shared group.
  if (CurrentState() != GameConstants::GAME_STATE_LEVEL_HOMELAND) ShowTipPopUpPanel(GroupLevel(info.ShopParameter1));
  return true;
}

// Works in three steps: the report, the payout by HandSystemGoods, and the bookkeeping of the
// pack's own kind. The last two need a success.
bool PayResultHandler::BuySystemGoodsCallback(const PaymentProductInfo& info, bool isSuccess) {
  UISystemShopControl& packs = UISystemShopControl::GetInstance();
  const UISystemShopTableData* row = packs.GetUISystemShopTableData(info.ShopID);
  if (row) BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, Step(isSuccess));
  const Ptr<Player> player = CurrentPlayer();
  const Ptr<SystemShopProxy> shop = player ? player->systemShopProxy : nullptr;
  if (isSuccess && shop) shop->systemShop_GiftPack->CloseSubSystemShop(info.ShopID);
  // Asked before the payout, because a special offer is granted by its own pack object further
  // down and must not go through HandSystemGoods as well.
  const bool specialOffer = shop && shop->systemShop_SpecialOfferPack->CheckSomeOneIsSpecialOfferPack(info.ShopID);
  bool granted = false;
  if (isSuccess && row && !specialOffer) granted = HandSystemGoods(*row);
  // The first branch that fits takes the pack, so 111 and 106 are settled by their id before the
  // lookups are tried.
  if (shop) {
    // A failed purchase collects no day and starts no cool-down; the energy pack's window still hears of it.
    if (info.ShopID == 111) {
      if (isSuccess) shop->systemShop_ThreeDaysValuePack->CollectValuePack(0);
      BIEventHelper::SendContinuePackCollectAction(info.CommodityId);
    } else if (info.ShopID == 106) {
      EnergyPackSystem::InvokeOnBuyOrRefusedCallbackFunc();
      if (isSuccess) shop->systemShop_EnergyPack->BuyOnceTime_EnergyPack();
    } else if (packs.IsTriggerPack(info.ShopID)) {
      if (isSuccess) shop->systemShop_TriggerPack->BuyTriggerPackOnceTime(info.ShopID);
    } else if (shop->systemShop_PermanentThreePacks->CheckContainsGiftPackID(info.ShopID)) {
      if (isSuccess) shop->systemShop_PermanentThreePacks->BuyPackOnceTime(info.ShopID);
    } else if (specialOffer) {
      if (isSuccess) {
        shop->systemShop_SpecialOfferPack->BuySpecialOfferOnePack(info.ShopID);
        // HandSystemGoods was skipped for a special offer, so its grant is recorded here.
        granted = true;
      }
    } else if (isSuccess && info.ShopID == shop->systemShop_PiggyBankPack->PiggyBankPackSystemShopId()) {
      // As in the other branches except the special offer's, `granted` stays what HandSystemGoods
      // returned.
      shop->systemShop_PiggyBankPack->OnGiftBuySuccess();
    }
  }
  // Tested apart from the chain above, so it applies whichever branch ran, and to a failed
  // purchase too.
  const std::vector<int> group1 = packs.GetUISystemShopIDsByGroupID(1);
  if (std::ranges::find(group1, info.ShopID) != group1.end())
    BIEventHelper::SendContinuePackCollectAction(info.CommodityId);
  return granted;
}

bool PayResultHandler::BuyDiscountShopGoodsCallback_Activity(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const int activity = activities ? activities->CurrentActivityId().value_or(-1) : -1;
  bool granted = false;
  // The listener answers by calling the action with its row, or with null. The action is unowned
  // and captures locals by reference, so it must be called before Notify returns and must not be
  // kept. With no listener, `granted` stays false.
  Notify(MSG_ACTIVITYSHOP_DISCOUNTSHOP_GETDATA, info.ShopID, activity,
         Action<const ActivityDiscountShopGoodsData*>::Unowned([&](const ActivityDiscountShopGoodsData* row) {
           if (!row) {
             Logger::LogError("PayResultHandler: the discount shop has no goods ", info.ShopID);
             return;
           }
           // Counted once for the purchase, not once for each item in it.
           ActivityShop_DiscountShop::BuyOnceTime(activity, row->goodsID);
           for (const ActivityDiscountShopGoodsData::Item& item : row->items) {
             // Item type 1 is an article; any other value is handled as a creature.
             const int64_t kind = item.type == 1 ? kArticle : kCreature;
             // Items for the homeland drop while it is open, all others while an activity level
             // runs. In a different state the item is mailed to its target.
             const bool onMap = item.target == kHomelandLevel
                                    ? CurrentState() == GameConstants::GAME_STATE_LEVEL_HOMELAND
                                    : CurrentState() == GameConstants::GAME_STATE_ACTIVITYLEVEL;
             if (onMap)
               DropOnMap(kind, item.spriteID, item.quantity);
             else
               MailSprites(item.target, kind, item.spriteID, item.quantity);
           }
           granted = true;
         }));
  return granted;
}

bool PayResultHandler::BuyMysteryJarCallback_Activity(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // Kept optional, since the map test below must tell no current activity from a different one.
  const std::optional<int> activity = activities ? activities->CurrentActivityId() : std::nullopt;
  bool granted = false;
  // Answered through an unowned action, under the same rule as in the discount shop: within the
  // Notify call or not at all.
  Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_GETDATA, info.ShopID,
         Action<const MysteryJarBagData*>::Unowned([&](const MysteryJarBagData* row) {
           if (!row) {
             Logger::LogError("PayResultHandler: the mystery jar has no bag ", info.ShopID);
             return;
           }
           // The jar belongs to its activity, which need not be current: the homeland's jar is bought on the
           // homeland, and a purchase may come back after a restart, away from the activity's map.
           const int owner = row->activityID > 0 ? row->activityID : activity.value_or(-1);
           // An activity without a level gives -1; unless an activity level is open, neither
           // branch below then runs and nothing is granted.
           const int level = TableRow("table_activity", owner).Int("LevelId", -1);
           // An open activity level is not enough: with owner 12 and current activity 15, the
           // article is mailed to the map of 12. If no current activity is known, the state alone
           // decides.
           const bool onItsMap = level == kHomelandLevel ? CurrentState() == GameConstants::GAME_STATE_LEVEL_HOMELAND
                                                         : CurrentState() == GameConstants::GAME_STATE_ACTIVITYLEVEL &&
                                                               (!activity || *activity == owner);
           ActivityShop_MysteryJar::BuyOnceTime(owner, row->bagID);
           // The points that the card shows go to the activity's record, written with the purchase's.
           if (activities) activities->AddPackScore(owner, row->score);
           if (onItsMap) {
             DropOnMap(kArticle, row->articleID, 1);
             granted = true;
           } else if (level > 0) {
             // The mailbox's answer counts here: without a mail post the jar is not granted.
             granted = MailArticles(level, row->articleID, 1);
           }
         }));
  return granted;
}

bool PayResultHandler::BuyPassVip(const PaymentProductInfo&, bool isSuccess) {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  // The pass takes the purchase only where it runs.
  const bool taken = isSuccess && HasEventListener(MSG_PASS_BUY_VIP);
  if (taken) {
    UIManager::GetInstance().Open(UIDefine::UIPassPaySuccessView);
    Notify(MSG_PASS_BUY_VIP);
  }
  // A failure is reported as well. IsVip is read after the message above, so a purchase just taken
  // is reported with the state that the pass has by then.
  if (pass) BIEventHelper::SendPassPayBIEvent(pass->PassId(), pass->IsVip(), Step(isSuccess));
  return taken;
}

bool PayResultHandler::BuySuperPointsPackCallback_Acitvity(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const int activity = activities ? activities->CurrentActivityId().value_or(-1) : -1;
  bool granted = false;
  Notify(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_GETDATA, activity, info.ShopID,
         Action<const SuperPointsPackData*>::Unowned([&](const SuperPointsPackData* row) {
           if (!row) return;
           // With no level loaded, -1 becomes 0 and matches a SendTargetLevel of 0; an id such as
           // 9999 passes unchanged.
           const int loaded = std::max(0, CurrentLevelID());
           for (const SuperPointsPackData::Goods& goods : row->goods) {
             const int64_t kind = goods.GoodsType == 1 ? kArticle : kCreature;
             if (goods.SendTargetLevel == loaded)
               DropOnMap(kind, goods.GoodsArticleID, goods.GoodsQuantity);
             else
               MailSprites(goods.SendTargetLevel, kind, goods.GoodsArticleID, goods.GoodsQuantity);
           }
           // The points that the card shows go to the activity's record, written with the purchase's.
           if (activities) activities->AddPackScore(activity, row->ScoreTips);
           ActivityShop_SuperPointsPack::BuyOnceTime(row->ID);
           // Sent last, so that the card is redrawn after the points and the purchase were
           // recorded.
           Notify(MSG_ACTIVITYSHOP_SPUERPOINTSPACK_REFRESHCARD, row->LocationID);
           granted = true;
         }));
  return granted;
}

bool PayResultHandler::BuyShopTreasure(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess || !HasEventListener(MSG_SHOP_TREASURE)) return false;
  // Granted only when a chest of this map was being bought: otherwise the store keeps the purchase for later.
  ShopTreasureController::ResetResult();
  // ShopResult is handed over as the callback, and the outcome is read back from the controller.
  // That is why the result is reset first, and why the listener has to answer before Notify
  // returns.
  Notify(MSG_SHOP_TREASURE, -1, -1, ShopTreasureController::ShopResult, Cell(0), info.CommodityId);
  return ShopTreasureController::LastResultDelivered();
}

bool PayResultHandler::BuyNewMontlyCard(const PaymentProductInfo& info, bool isSuccess) {
  const Ptr<Player> player = CurrentPlayer();
  const Ptr<MonthCardControl> cards = player ? player->monthCardControl : nullptr;
  const MonthCardItemTableData* row = cards ? cards->GetMonthCardTableData(info.ShopID) : nullptr;
  // Kind 10 covers two card tables: an id missing from the month cards, or a player without their
  // control, falls through to the shop's card.
  if (!row) return BuyShopMonthlyCard(info.ShopID, isSuccess);
  BIEventHelper::SendSystemPurchaseBIEvent(row->AppleId, Step(isSuccess));
  if (!isSuccess) return false;
  return cards->BuyMonthlyCardSuccess(info.ShopID);
}

// The shop's monthly card, whose goods id shares the new cards' kind: bought, it starts, and today's goods are paid at
// once while the clock is trusted.
bool PayResultHandler::BuyShopMonthlyCard(int goodsID, bool isSuccess) {
  const UIMonthlyCardTableData* row = UIShopTableDataCenter::GetInstance().MonthlyCardData.Card(goodsID);
  const Ptr<Player> player = CurrentPlayer();
  // Tested ahead of the report, so a card that is not priced in US dollars is neither reported nor
  // started.
  if (!row || row->PayType != static_cast<int64_t>(PayType::USD) || !player || !player->shopControl_new) return false;
  BIEventHelper::SendSystemPurchaseBIEvent(row->GoodsPayID, Step(isSuccess));
  if (!isSuccess) return false;
  ShopControl_MonthlyCardFunction& cards = *player->shopControl_new->MonthlyCardFunction;
  // The status is set first and does not depend on the collection below: if that is skipped, the
  // card still counts as bought and the method returns true.
  cards.ExchangeMonthlyCardStatus(goodsID, ShopMonthlyCardModel::ALREADY_BUY);
  const Ptr<Realtime>& realtime = GameServer::GetInstance().realtime;
  // The clock is checked before the collection is tried, so today's collection is not used up
  // while the time is not valid. The goods are added only if the collection succeeds.
  if (realtime && realtime->Valid() && cards.CollectMonthlyCardOnceTime(goodsID)) {
    for (const auto& [type, goods] : row->GoodsDic)
      CoinHelper::OperationNumber(type, goods.GoodsCount, MonitorOperation::Plus, static_cast<BI::ObtainPath>(4));
    Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIMonthlyCardPopUpModel>()));
    Notify(MSG_UI_SHOP_MONTHLYCARD_REFRESH);
    BIEventHelper::SendContinuePackCollectAction(row->GoodsPayID);
  }
  return true;
}

bool PayResultHandler::BuyActivityVip(const PaymentProductInfo& info, bool isSuccess) {
  // The grant itself is the listener's work. True says that one was there to take it; without one
  // the purchase stays ungranted.
  if (!isSuccess || !HasEventListener(MSG_ACTIVITY_VIP)) return false;
  Notify(MSG_ACTIVITY_VIP, info.ShopID);
  return true;
}

bool PayResultHandler::BuyActivityPhysicalCallback_Activity(const PaymentProductInfo& info, bool isSuccess) {
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(info.ShopID);
  if (row) BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, Step(isSuccess));
  if (!isSuccess || !row) return false;
  const bool granted = HandSystemGoods(*row);
  // -1 means that no activity goes with this pack, and then no purchase is counted.
  if (const int activity = ActivityShop_ActivityPhysicalShop::SystemShopID2ActivityID(info.ShopID); activity != -1)
    ActivityShop_ActivityPhysicalShop::BuyOnceTime(activity);
  return granted;
}

bool PayResultHandler::BuyActivityTaskGift(const PaymentProductInfo&, bool isSuccess) {
  if (!isSuccess || !HasEventListener(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT)) return false;
  // The product is not passed on; as in BuyActivityVip, true means that a listener was there.
  Notify(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, 2);
  return true;
}

// The stamina of the product that was paid for, in the states that keep stamina; elsewhere it waits with the store.
bool PayResultHandler::BuyPhysicalGift(const PaymentProductInfo& info, bool isSuccess) {
  if (!isSuccess) return false;
  const Vec3 start(platform::Screen::Size() * 0.5f, 0);
  const Ptr<Player> player = CurrentPlayer();
  bool granted = false;
  const int state = CurrentState();
  // These three states share one stamina control, and the activity level has its own. Both
  // branches pay in the same way.
  if (player && (state == GameConstants::GAME_STATE_HEROIC_INSTANCE || state == GameConstants::GAME_STATE_LEVEL ||
                 state == GameConstants::GAME_STATE_LEVEL_TIMELIMIT)) {
    if (player->workerPhysicalShopControl) {
      // Looked up by the store's product id, not by ShopID; a product that the control does not
      // know grants nothing.
      if (const auto row = player->workerPhysicalShopControl->GetPayTableData(info.CommodityId)) {
        // Sent before the amount is added, the reverse of HandSystemGoods, so a listener that
        // reads the balance here finds it without this amount.
        Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, row->physicalType, row->physicalNum, start, nullptr);
        granted = CoinHelper::OperationNumber(row->physicalType, row->physicalNum, MonitorOperation::Plus,
                                              BI::ObtainPath::空);
        player->workerPhysicalShopControl->OnPayTimesAdd();
      }
    }
  } else if (player && state == GameConstants::GAME_STATE_ACTIVITYLEVEL && player->activityWorkerPhysicalControl) {
    if (const auto row = player->activityWorkerPhysicalControl->GetPayTableData(info.CommodityId)) {
      Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, row->physicalType, row->physicalNum, start, nullptr);
      granted =
          CoinHelper::OperationNumber(row->physicalType, row->physicalNum, MonitorOperation::Plus, BI::ObtainPath::空);
      player->activityWorkerPhysicalControl->OnPayTimesAdd();
    }
  }
  // Follows both branches, after the purchase was counted, and is sent even when no state matched;
  // only a failed purchase returns before it.
  Notify(MSG_WORKERPHYSICALSHOP_REFRESHVIEW);
  return granted;
}

}  // namespace fern
