#include "persistence/player/coin_helper.h"

#include "activitylevel/activity_worker_physical_control.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "shop/pay_type.h"

namespace fern {

bool CoinHelper::OperationNumber(int64_t type, int num, MonitorOperation operation, BI::ObtainPath path,
                                 bool ignoreUpperLimit) {
  const Player& player = *GameServer::GetInstance().player;
  switch (type) {
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE:
      return player.activityWorkerPhysicalControl->ActivityWorkerPhysicalOperation(num, operation, path);
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE:
      return player.workerPhysicalControl->WorkerPhysicalOperation(num, operation, path);
    case GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE: return player.physical->OperationCoin(num, operation, path);
    default: return player.coin->OperationCoin(type, num, operation, path, ignoreUpperLimit);
  }
}

int CoinHelper::Paytype2TokenID(PayType payType) {
  switch (payType) {
    case PayType::GOLD: return ToNumber(CoinTypeEnum::Gold);
    case PayType::ORE: return ToNumber(CoinTypeEnum::Ore);
    case PayType::DIAMOND: return ToNumber(CoinTypeEnum::Diamond);
    case PayType::GOLD_HEROIC: return ToNumber(CoinTypeEnum::Gold_Heroic);
    case PayType::MAGIC_HEROIC: return ToNumber(CoinTypeEnum::Magic_Heroic);
    case PayType::CLOVER_RENOVATION: return ToNumber(CoinTypeEnum::Clover);
    default: Logger::LogError(Logger::StrFormat("CoinHelper.Paytype2TokenID() 类型不对:{0}", payType)); return -1;
  }
}

}  // namespace fern
