#include "shop/pay_proxy.h"

#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "base/numbers.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "shop/pay_manager.h"
#include "shop/pay_type.h"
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

}  // namespace

PayProxy::PayProxy(const Ptr<CoinProxy>& coinStore) : coin(coinStore) {}

void PayProxy::Release() {}

bool PayProxy::PayCoin(int64_t payType, float price, std::string_view productID, BI::ObtainPath path, bool inProcess) {
  Logger::Log("PayProxy PayCoin payType=", payType, " price=", price, " appleShopID=", productID);
  if (payType == ToNumber(PayType::FREE)) return true;
  if (payType == ToNumber(PayType::USD)) {
    if (productID.empty()) {
      Logger::LogError("PayProxy PayCoin: a cash purchase without a product id");
      return false;
    }
    return PayManager::GetInstance().OnPayment(productID);
  }
  const std::optional<CoinTypeEnum> currency = CurrencyOf(payType);
  if (!currency) return false;
  if (price < 0) {
    Logger::LogWarning("PayProxy PayCoin: a negative price ", price);
    return false;
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (path == BI::ObtainPath::空) path = BI::ObtainPath::支付;
  const bool paid =
      player && player->coin->OperationCoin(ToNumber(*currency), ToInt(price), MonitorOperation::Minus, path);
  if (!paid && currency == CoinTypeEnum::Diamond) UICommonTools::GetInstance().ShowLackOfDustView(inProcess);
  return paid;
}

}  // namespace fern
