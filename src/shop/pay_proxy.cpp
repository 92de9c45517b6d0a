/*
 * Spends in-game currencies at once and carries cash purchases from request to grant. PayCoin
 * sends a cash purchase out as a message, and the answer returns through ReceivePayResult, or
 * through CheckPayCache when the store hands a purchase in again. Both lead to
 * InvokeResultHandler_SendFinishMsg, which grants, records the order, saves, and only then lets
 * the purchase be finished. A purchase that could not be granted or saved sets purchaseKept, and
 * the next loaded level asks the store for it again.
 */
#include "shop/pay_proxy.h"

#include <utility>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/storage_manager.h"
#include "platform/plugins/store_plugin.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/pay_cache_proxy.h"
#include "shop/pay_manager.h"
#include "shop/pay_result_handler.h"
#include "shop/pay_type.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

// The currency that a price in this pay type is taken from; nothing for a type that spends none.
std::optional<CoinTypeEnum> CurrencyOf(int64_t payType) {
  switch (static_cast<PayType>(payType)) {
    case PayType::GOLD: return CoinTypeEnum::Gold;
    case PayType::ORE: return CoinTypeEnum::Ore;
    case PayType::DIAMOND: return CoinTypeEnum::Diamond;
    case PayType::GOLD_HEROIC: return CoinTypeEnum::Gold_Heroic;
    case PayType::MAGIC_HEROIC: return CoinTypeEnum::Magic_Heroic;
    case PayType::CLOVER_RENOVATION: return CoinTypeEnum::Clover;
    default: return std::nullopt;
  }
}

// Null while there is no player, so callers test it before use.
Ptr<PayCacheProxy> PayCache() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->payCacheProxy : nullptr;
}

}  // namespace

PayProxy::PayProxy(const Ptr<CoinProxy>& coinStore) : coin(coinStore), payResultHandler(Make<PayResultHandler>()) {
  Init();
}

PayProxy::~PayProxy() = default;

void PayProxy::Init() {
  subscriptions.Add(MSG_PAY_RECEIVE_EVENT, {this, &PayProxy::ReceivePayResult});
  subscriptions.Add(MSG_PAY_CHECK_RECEIVE_EVENT_NEW, {this, &PayProxy::OnReceiveNeedCheckEvent});
  subscriptions.Add(MSG_GAME_LEVEL_LOADED, {this, &PayProxy::OnLevelLoaded});
}

void PayProxy::OnLevelLoaded(int) {
  // The flag is cleared before the store is asked, so a purchase that fails once more can set it
  // again for the level after.
  if (!std::exchange(purchaseKept, false)) return;
  platform::IStorePlugin::Current().RestorePurchases();
}

void PayProxy::Release() { subscriptions.Clear(); }

bool PayProxy::PayCoin(int64_t payType, float price, std::string_view productID, BI::ObtainPath path, bool inProcess) {
  Logger::Log("PayProxy PayCoin payType=", payType, " price=", price, " appleShopID=", productID);
  if (payType == ToNumber(PayType::FREE)) return true;
  if (payType == ToNumber(PayType::USD)) {
    if (productID.empty()) {
      Logger::LogError("PayProxy PayCoin: a cash purchase without a product id");
      return false;
    }
    // The mask stands until the store settles the payment, which a payment made later leaves for a while: it says
    // what the game waits for.
    Notify(MSG_UI_OPEN_WAITING_VIEW, true,
           Make<UIWaitingModel>(UIWaitingModel::WaitingType::PAY, Localize("支付等待商店确认")));
    Notify(MSG_PAY_EVENT, std::string(productID));
    // True means that the request was sent, not that money was paid; callers must not grant on it.
    // The grant follows from the pay result.
    return true;
  }
  const std::optional<CoinTypeEnum> currency = CurrencyOf(payType);
  if (!currency) return false;
  if (price < 0) {
    Logger::LogWarning("PayProxy PayCoin: a negative price ", price);
    return false;
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // A caller that names no path has the spending booked under 支付.
  if (path == BI::ObtainPath::空) path = BI::ObtainPath::支付;
  const bool paid =
      player && player->coin->OperationCoin(ToNumber(*currency), ToInt(price), MonitorOperation::Minus, path);
  // Only a failed diamond payment opens this view; for the other currencies the caller just gets
  // false.
  if (!paid && currency == CoinTypeEnum::Diamond) UICommonTools::GetInstance().ShowLackOfDustView(inProcess);
  return paid;
}

void PayProxy::ReceivePayResult(const std::string& productId, int code) {
  Logger::Log("PayProxy ReceivePayResult ", productId, " code=", code);
  // Code 2, which ResultCodeOf gives for error code "100004", stops here without a popup or a call
  // to the handler.
  if (code != 0 && code != 1 && code != 3 && code != 4 && code != 100) return;
  // The views have their own try block so that an exception while showing them cannot keep a paid
  // product from being granted below.
  try {
    Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
    ShowPayResultView(code);
  } catch (const std::exception& error) {
    Logger::LogError("PayProxy ReceivePayResult: ", error.what());
  }
  InvokeResultHandler_SendFinishMsg(productId, code == 0);
}

void PayProxy::ShowPayResultView(int code) {
  // These first texts remain for codes 4 and 100; 0 and the pair 1 and 3 replace them.
  const char* title = "弹窗支付异常标题";
  const char* text = "弹窗支付异常内容1";
  if (code == 0) {
    title = "弹窗支付成功标题";
    text = "弹窗支付成功内容1";
  } else if (code == 1 || code == 3) {
    title = "弹窗支付失败标题";
    text = "弹窗支付失败内容1";
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, UIPureTextPopUpModel::Notice(Localize(title), Localize(text), nullptr,
                                                              UIPureTextPopUpModel::SubType::PAY_RESULT));
}

void PayProxy::InvokeResultHandler_SendFinishMsg(const std::string& productId, bool isSuccess) {
  // The order leaves PayManager's queue even if the grant fails below. A later restore that
  // reports the purchase queues it again.
  const std::string order = isSuccess ? PayManager::GetInstance().TakeOrder(productId) : std::string();
  const Ptr<PayCacheProxy> cache = PayCache();
  try {
    // Without an order id there is nothing to compare, so such a purchase goes straight to the
    // handler.
    if (isSuccess && !order.empty() && cache && cache->WasGranted(order)) {
      Logger::LogWarning("PayProxy: order ", order, " of ", productId, " was granted before; finishing it");
    } else {
      const bool granted = payResultHandler->InvokeCallback(productId, isSuccess, /*callerSaves=*/true);
      // The handler has been told of the failure; with nothing paid, there is nothing to save or
      // finish.
      if (!isSuccess) return;
      if (!granted) {
        Logger::LogWarning("PayProxy: ", productId, " was paid and could not be granted now; the store keeps it");
        purchaseKept = true;
        return;
      }
      if (cache && !order.empty()) cache->MarkGranted(order);
    }
    // A grant must be on disk, with the record of its order, before the store forgets the purchase. Until it is, the
    // store keeps the purchase and hands it in again at the next map or start, when the record finishes it without a
    // second grant. Written table by table, a kill after the currencies and before the record had the next start
    // grant the purchase a second time.
    if (isSuccess && !SaveGrantNow()) {
      Logger::LogWarning("PayProxy: the grant of ", productId, " could not be saved; the store keeps it");
      // The order is already marked as granted in memory, so when the store reports it again in
      // this session, the handler is skipped and only the save is tried again.
      purchaseKept = true;
      return;
    }
  } catch (const std::exception& error) {
    Logger::LogError("PayProxy InvokeResultHandler_SendFinishMsg ", productId, ": ", error.what());
    // After an exception no finish message goes out, so the store is not told that the purchase
    // was granted.
    return;
  }
  Notify(MSG_PAY_FINISH_PRODUCT, productId);
}

void PayProxy::OnReceiveNeedCheckEvent() { CheckPayCache(); }

void PayProxy::CheckPayCache() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Leaving before the list is fetched matters, since GetReissueVerifyResult empties it: without a
  // player the purchases stay in PayManager.
  if (!player || !player->payProxy) return;
  for (const std::string& id : PayManager::GetInstance().GetReissueVerifyResult()) {
    // Restored purchases are all paid ones, so they go in as successes, without the result popup
    // that ReceivePayResult shows.
    player->payProxy->InvokeResultHandler_SendFinishMsg(id, true);
    BIEventHelper::SendPayCache_HandlerEvent(id);
    Logger::LogWarning("PayProxy CheckPayCache ", id);
  }
}

}  // namespace fern
