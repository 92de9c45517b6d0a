#include "persistence/player/coin_helper.h"

#include "activitylevel/activity_worker_physical_control.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/save_soon.h"
#include "shop/pay_type.h"

namespace fern {

namespace {

// What the player earns and spends: a change of one of these is saved at the end of its frame. Scores, the storage
// buildings' caps and the population follow from what stands on the map; a merge's own coins, experience, and what a
// new find that a merge made pays as the book takes it, are written with the play that made them, a moment after it
// (SaveAfterPlay), so that a kill keeps or takes back the merge and its pay together.
bool WrittenSoon(int64_t type, BI::ObtainPath path) {
  if (path == BI::ObtainPath::合成直接产出货币 || path == BI::ObtainPath::合成地块积分道具) return false;
  switch (type) {
    case ToNumber(CoinTypeEnum::Gold):
    case ToNumber(CoinTypeEnum::Ore):
    case ToNumber(CoinTypeEnum::Diamond):
    case ToNumber(CoinTypeEnum::GoldSpecial):
    case ToNumber(CoinTypeEnum::OreSpecial):
    case ToNumber(CoinTypeEnum::Magic_Heroic):
    case ToNumber(CoinTypeEnum::Gold_Heroic):
    case ToNumber(CoinTypeEnum::Clover):
    case ToNumber(CoinTypeEnum::CheckInTicket):
    case GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE:
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE:
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE: return true;
    default: return false;
  }
}

}  // namespace

bool CoinHelper::OperationNumber(int64_t type, int num, MonitorOperation operation, BI::ObtainPath path,
                                 bool ignoreUpperLimit) {
  const Player& player = *GameServer::GetInstance().player;
  bool done = false;
  switch (type) {
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE:
      done = player.activityWorkerPhysicalControl->ActivityWorkerPhysicalOperation(num, operation, path);
      break;
    case GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE:
      done = player.workerPhysicalControl->WorkerPhysicalOperation(num, operation, path);
      break;
    case GameConstants::GAMEOBJECT_FIGURE_PHYSICAL_VALUE:
      done = player.physical->OperationCoin(num, operation, path);
      break;
    default: done = player.coin->OperationCoin(type, num, operation, path, ignoreUpperLimit); break;
  }
  if (done && num != 0) {
    if (WrittenSoon(type, path)) {
      SaveSoon();
    } else {
      SaveAfterPlay();
    }
  }
  return done;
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
