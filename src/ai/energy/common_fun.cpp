/*
 * Takes a worker and a payment for a piece of work as one step. Both the worker check and the
 * payment can refuse, and the worker is summoned only after both have passed, so a refusal leaves
 * no worker busy.
 */
#include "ai/energy/common_fun.h"

#include "ai/energy/worker_control.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "tasks/messages.h"

namespace fern {
namespace {

// The player and its worker control are used without a null check, so a player must be loaded
// before this is called.
WorkerControl& Workers() { return *GameServer::GetInstance().player->workerControl; }

}  // namespace

CommonFun::UseWorkerResult CommonFun::UseWorker_VIT(bool needWorker, int64_t vitType, int vitNumber,
                                                    BI::ObtainPath path) {
  // This comes before the payment, so that having no free worker costs no energy.
  if (needWorker && !Workers().HasWorker()) return UseWorkerResult::NoWorker;
  if (vitType > 0 && !CoinHelper::OperationNumber(vitType, vitNumber, MonitorOperation::Minus, path)) {
    return UseWorkerResult::NoVIT;
  }
  if (needWorker) {
    Workers().SummonWorker();
    Notify(MSG_TASK_NOTIFYTASK_USERWORKER);
  }
  return UseWorkerResult::Success;
}

void CommonFun::DisbandWorker() { Workers().DisbandWorker(); }

}  // namespace fern
