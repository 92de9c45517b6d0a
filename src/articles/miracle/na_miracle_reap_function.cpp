/*
 * Runs the harvest as a cycle of states kept in the article's data: waiting, producing, done,
 * recovering and waiting again. OnUpdate only counts the timers down, CheckStatus makes the moves
 * that time brings, and the player's confirm and tap make the others through ToProducing and
 * TryReap. Those two are handed out as actions with messages and may be called late, so they test
 * the owner and the status before doing anything. One flag tracks the worker taken at the start,
 * and ReleaseWorker gives it back.
 */
#include "articles/miracle/na_miracle_reap_function.h"

#include "ads_analytics/obtain_path.h"
#include "ai/energy/common_fun.h"
#include "ai/messages.h"
#include "articles/miracle/star_level_up_relation.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "tasks/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int64_t kReapSource = 0x4000000;

}  // namespace

void NAMiracleReapFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  owner->AddAccelerateItem(*this);
  // New articles start out waiting, without the panel being shown; others keep the status they
  // were loaded with.
  if (owner->ArticleData().IsNewData) {
    owner->ArticleData().miracleRecoverTime = 0;
    ToWaittingToProduce(false);
  }
  // The production timer is not part of the article's data, so a restored production runs its full
  // two seconds again.
  producingTime = ProducingTime;
  // A production that was saved took its worker before the save; it gives it back when it ends.
  holdsWorker = Status() == ReapStatus::Producing;
  // The recovery effect is added when a reap ends, so a recovery found on loading needs it added
  // here.
  if (Status() == ReapStatus::Recover) owner->AddEffect(owner->TableData().StarUpRegainCDEffect, "low");
}

ReapStatus NAMiracleReapFunction::Status() const {
  // Without an owner the answer is the waiting state, so methods that write to the article test
  // the owner themselves.
  return owner ? static_cast<ReapStatus>(owner->ArticleData().miracleStatus) : ReapStatus::WaittingToProduce;
}

void NAMiracleReapFunction::SetStatus(ReapStatus status) {
  owner->ArticleData().miracleStatus = static_cast<int>(status);
}

void NAMiracleReapFunction::ReleaseWorker() {
  if (!holdsWorker) return;
  holdsWorker = false;
  CommonFun::DisbandWorker();
}

// The status stays Producing, so that the production starts again where it is; the worker is given back only once.
void NAMiracleReapFunction::Interrupt() {
  if (Status() == ReapStatus::Producing) ReleaseWorker();
}

void NAMiracleReapFunction::OnDead() {
  // Must come before the owner is cleared: without an owner Status no longer reads as Producing,
  // and the worker would stay taken.
  Interrupt();
  owner = nullptr;
}

void NAMiracleReapFunction::OnUpdate(float dt) {
  if (!owner) return;
  if (Status() == ReapStatus::Producing) producingTime -= dt;
  if (Status() == ReapStatus::Recover) owner->ArticleData().miracleRecoverTime -= dt;
}

FunctionResultType NAMiracleReapFunction::CheckStatus() {
  if (!owner) return FunctionResultType::Doing;
  // Zero or less counts as over, since a long step or a speed-up can carry the timer past zero.
  if (Status() == ReapStatus::Recover && owner->ArticleData().miracleRecoverTime <= 0) {
    ToWaittingToProduce(true);
  } else if (Status() == ReapStatus::Producing && producingTime <= 0) {
    ToProduceDone();
  }
  // No path reports an end, since the cycle has none.
  return FunctionResultType::Doing;
}

void NAMiracleReapFunction::ToWaittingToProduce(bool showPanel) {
  // Has to be set before the panel is asked for, because TrySendClickProducingMsg returns in any
  // other status.
  SetStatus(ReapStatus::WaittingToProduce);
  producingTime = ProducingTime;
  owner->RemoveEffect(owner->TableData().StarUpRegainCDEffect);
  if (showPanel) TrySendClickProducingMsg();
}

void NAMiracleReapFunction::TrySendClickProducingMsg() {
  if (Status() != ReapStatus::WaittingToProduce) return;
  // Fills hudInfo1 and hudInfo2, which go out with the message below.
  GetHudInfo();
  Notify(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, owner->SpriteID(),
         static_cast<float>(owner->TableData().StarUpRegainVIT), hudInfo1, hudInfo2,
         Action<>(this, &NAMiracleReapFunction::ToProducing));
}

// The panel's confirm. A second confirm of the same panel finds the production already started.
void NAMiracleReapFunction::ToProducing() {
  if (!owner || Status() != ReapStatus::WaittingToProduce) return;
  // Both refusals return with the status still waiting, so the player can try again. Only the lack
  // of a worker is announced from here.
  switch (CommonFun::UseWorker_VIT(true, GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE, owner->TableData().StarUpRegainVIT,
                                   BI::ObtainPath::奇迹收取)) {
    case CommonFun::UseWorkerResult::NoWorker: Notify(MSG_HAS_NO_WORKER); return;
    case CommonFun::UseWorkerResult::NoVIT: return;
    case CommonFun::UseWorkerResult::Success: break;
  }
  holdsWorker = true;
  owner->AddEffect(owner->TableData().StarUpRegainingEffect, "low");
  SetStatus(ReapStatus::Producing);
  producingTime = ProducingTime;
}

void NAMiracleReapFunction::ToProduceDone() {
  // The worker is free as soon as the product is ready; it does not wait for the player's tap.
  ReleaseWorker();
  SetStatus(ReapStatus::ProduceDone);
  Notify(MSG_MIRACLE_REAP_ENTER_PRODUCE_DONE_STATUS, owner->SpriteID(), static_cast<float>(GetDropItemID()),
         Action<>(this, &NAMiracleReapFunction::TryReap));
}

void NAMiracleReapFunction::OnClick() {
  // Each of the two calls checks the status for itself, so a tap either offers the production or
  // gathers the product, and does neither while producing or recovering.
  TrySendClickProducingMsg();
  TryReap();
}

void NAMiracleReapFunction::FirstEnter() {
  Notify(MSG_MIRACLE_REAP_APPEAR, owner->SpriteID(), Status(), static_cast<float>(GetDropItemID()),
         Action<>(this, &NAMiracleReapFunction::TryReap));
}

// Only a finished product is gathered, so a second tap or a tap on the icon after the reap gives nothing.
void NAMiracleReapFunction::TryReap() {
  if (!owner || Status() != ReapStatus::ProduceDone) return;
  // The drop is looked up at this moment, so stars gained since the production started already
  // count.
  DropReap();
  Notify(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, owner->SpriteID());
  SetStatus(ReapStatus::Recover);
  owner->ArticleData().miracleRecoverTime = static_cast<float>(owner->TableData().StarUpRegainTime);
  owner->AddEffect(owner->TableData().StarUpRegainCDEffect, "low");
}

void NAMiracleReapFunction::DropReap() {
  Notify(MSG_DROP, DropInputDropData(owner->SpriteID(), kReapSource, owner->Coordinate(), -1, -1, CurrentDropId()));
}

int NAMiracleReapFunction::CurrentDropId() const {
  const auto& cache = GameServer::GetInstance().tableCacheProxy;
  const auto stars = cache ? cache->StarLevelUpRelation() : nullptr;
  if (!stars) return -1;
  const int rule = owner->TableData().StarUpRule;
  // The level serves as an index into the rule's rows, and that row names the drop. For lack of a
  // cache, a relation or a row the result is -1.
  const int level = stars->EmpiricalToLevel(rule, owner->ArticleData().levelEmpirical);
  const int row = stars->GetRuleTableID(rule, level);
  return row < 0 ? -1 : TableRow("table_article_levelup", row).Int("StarUpDrop");
}

int NAMiracleReapFunction::GetDropItemID() {
  // The answer comes through the action, which stores it in hudArticleID. If it brings no items,
  // the id from an earlier call is returned, or -1 if there was none.
  Notify(MSG_DROP_TRYDROPDATA, CurrentDropId(), Action<TryDropData>(this, [this](TryDropData data) {
           if (data.dataList.empty()) {
             Logger::LogError("奇迹掉落的id，没有任何掉落物品");
             return;
           }
           hudArticleID = data.dataList.front().tableId;
         }));
  return hudArticleID;
}

void NAMiracleReapFunction::GetHudInfo() {
  Notify(MSG_DROP_PROBABILITY, CurrentDropId(), Action<DropProbability>(this, [this](DropProbability data) {
           // Reset inside the answer, so that ids from an earlier panel do not remain when fewer
           // entries match.
           hudInfo1 = -1;
           hudInfo2 = -1;
           for (const DropEntityData& entity : data.dataList) {
             // The first two entries with 2 or 4 here are taken, in list order: with 1, 4, 3, 2
             // they are the second and the fourth. A single match leaves hudInfo2 at -1.
             if (entity.respositories != 4 && entity.respositories != 2) continue;
             if (hudInfo1 < 0) {
               hudInfo1 = entity.tableId;
             } else {
               hudInfo2 = entity.tableId;
               break;
             }
           }
         }));
}

bool NAMiracleReapFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  // Only recovery is shortened. With 100 seconds left and 300 elapsed the timer falls to -200, and
  // the next CheckStatus ends the recovery.
  if (owner && Status() == ReapStatus::Recover)
    owner->ArticleData().miracleRecoverTime -= static_cast<float>(elapseTime);
  return false;
}

}  // namespace fern
