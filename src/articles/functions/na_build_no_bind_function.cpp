/*
 * Runs a building plot that needs no bound creatures: it waits, is started by the player, counts
 * its saved time down and finishes when the tree steps Build with no time left. Status and
 * remaining time live in the article's data, so they carry over from a save. Clicks send messages
 * holding callbacks such as Start, ReduceTime, CompleteRightNow and Stop, through which the
 * interface steers the plot. A fast forward spends the time carried by a worker article, pauses in
 * its own status while that plays, then settles the worker and goes back to building.
 */
#include "articles/functions/na_build_no_bind_function.h"

#include "activities/operational_activities.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/energy/common_fun.h"
#include "ai/energy/worker_control.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/borders/messages.h"
#include "merge/articles/article_style.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr int kBuildBuffRow = 116;       // Parameter1 the buff that shortens builds, Parameter2 its factor
constexpr int kHeroicGoldBuffRow = 117;  // Parameter1 the buff under which speed-ups cost heroic gold
// The saved states of an inlay plot under which it may build.
constexpr int INLAYING_COMPLETE = 2;
constexpr int BUILDING = 3;

bool BuffIsOn(int row) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // Without the activities object the buff counts as off.
  return activities && activities->HasBuff(ActivityBuffType{BaseSetting(row)});
}

float BuffFactor() { return BaseConfig(kBuildBuffRow).Float("Parameter2"); }

}  // namespace

// One flag for all plots: while it is set, no other plot sends the tutorial trigger for a free
// finish.
bool NABuildNoBindFunction::HAS_FREE_MSG = false;

void NABuildNoBindFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  owner->AddAccelerateItem(*this);
  NormalArticleData& data = owner->ArticleData();
  isNew = data.IsNewData;
  if (isNew) {
    // Set before InitBuildTime, because TryAdjustTime does nothing while the status is Building or
    // FastForward.
    SetStatus(BuildingStatus::NotActive);
    data.buldNoBindHoldWorker = false;
    InitBuildTime();
  }
  BTConcrete* tree = owner->GetBTBase();
  if (tree) tree->UpdateParameter(BTConstant::EnableBuildNoBind, true);
  // An inlay plot starts switched off unless its saved state is one of the two that allow
  // building; Active switches it on later.
  if (IsInlay() && data.inlayState != INLAYING_COMPLETE && data.inlayState != BUILDING && tree) {
    tree->UpdateParameter(BTConstant::EnableBuildNoBind, false);
  }
  subscriptions.Add(MSG_BORDER_CHOOSE_STATUS, {this, &NABuildNoBindFunction::OnBorderChooseStatus});
}

NABuildNoBindFunction::BuildingStatus NABuildNoBindFunction::Status() const {
  return owner ? static_cast<BuildingStatus>(owner->ArticleData().buildNoBindStatus) : BuildingStatus::NotActive;
}

void NABuildNoBindFunction::SetStatus(BuildingStatus status) {
  if (owner) owner->ArticleData().buildNoBindStatus = static_cast<int>(status);
}

float NABuildNoBindFunction::LeftTime() const { return owner ? owner->ArticleData().buildNoBindLeftTime : 0; }

bool NABuildNoBindFunction::IsInlay() const { return owner && (owner->ArticleFunction & ARTICLE_FUNCTION_INLAY) != 0; }

void NABuildNoBindFunction::Active() {
  if (owner && owner->GetBTBase()) owner->GetBTBase()->UpdateParameter(BTConstant::EnableBuildNoBind, true);
}

void NABuildNoBindFunction::InitBuildTime() {
  NormalArticleData& data = owner->ArticleData();
  // The fresh time has no buff in it, so the flag must be cleared before TryAdjustTime decides
  // whether to apply the factor.
  data.buildNoBindHasBuff = false;
  data.buildNoBindLeftTime = static_cast<float>(owner->TableData().BuildNoBindTime);
  TryAdjustTime();
}

void NABuildNoBindFunction::TryAdjustTime() {
  // Once work has begun, the time keeps the terms it began with: a buff that starts or ends later
  // changes nothing.
  if (!owner || IsInStatus(BuildingStatus::Building) || IsInStatus(BuildingStatus::FastForward)) return;
  NormalArticleData& data = owner->ArticleData();
  const bool buff = BuffIsOn(kBuildBuffRow);
  const float factor = BuffFactor();
  // The flag records that the factor is already in the saved time, so repeated calls do not apply
  // it twice. With a factor of 0.5, 600 becomes 300; if the buff ends while the plot still waits,
  // the division brings back 600.
  if (buff && !data.buildNoBindHasBuff) {
    data.buildNoBindLeftTime *= factor;
    data.buildNoBindHasBuff = true;
  } else if (data.buildNoBindHasBuff && !buff && factor != 0) {
    data.buildNoBindLeftTime /= factor;
    data.buildNoBindHasBuff = false;
  }
}

// Undoes the factor for display: 300 left under a factor of 0.5 gives 600. Returns -1 when no buff
// is in the time or the factor is zero.
float NABuildNoBindFunction::GetOriginalTime() const {
  if (!owner || !owner->ArticleData().buildNoBindHasBuff) return -1;
  const float factor = BuffFactor();
  return factor != 0 ? owner->ArticleData().buildNoBindLeftTime / factor : -1;
}

SpeedUpPayType NABuildNoBindFunction::GetPayType() const {
  return BuffIsOn(kHeroicGoldBuffRow) ? SpeedUpPayType::Heroic_Gold : SpeedUpPayType::Diamond;
}

void NABuildNoBindFunction::FirstEnter() {
  if (!owner) return;
  if (!IsInlay() && owner->style) owner->style->SetStyle(ArticleStyle::EStyle::Build);
  // Brings the time in line with the buff first, so that the message below carries current
  // figures.
  TryAdjustTime();
  const NormalArticleTableData& row = owner->TableData();
  Notify(MSG_BUILD_APPEARED, owner->SpriteID(), isNew, LeftTime(), GetOriginalTime(), row.BuildNoBindEnergyType,
         row.BuildNoBindEnergyNumber, {this, &NABuildNoBindFunction::Start},
         {this, &NABuildNoBindFunction::SerachAndStartFastForward});
  if (IsInStatus(BuildingStatus::NotActive)) SetStatus(BuildingStatus::Wait);
  // A save taken during a fast forward's pause has settled its worker already, and simply goes on building.
  if (IsInStatus(BuildingStatus::FastForward)) SetStatus(BuildingStatus::Building);
  if (IsInStatus(BuildingStatus::Building)) RecoverStart();
}

void NABuildNoBindFunction::RecoverStart() {
  // OnStart acts only in Wait, so the status passes through it briefly. Passing false leaves the
  // saved time untouched, and as Start is not used, neither a worker nor energy is asked for
  // again.
  SetStatus(BuildingStatus::Wait);
  OnStart(false);
  SetStatus(BuildingStatus::Building);
}

void NABuildNoBindFunction::OnUpdate(float dt) {
  if (!owner) return;
  if (IsInStatus(BuildingStatus::Building)) {
    // The countdown stops once the time is below zero; Build treats zero and less alike.
    if (LeftTime() >= 0) owner->ArticleData().buildNoBindLeftTime -= dt;
  } else if (IsInStatus(BuildingStatus::FastForward)) {
    // Here only the pause runs down. The build time was already reduced when the fast forward
    // began.
    fastForwardAniTime -= dt;
    if (fastForwardAniTime <= 0) ClearFastForward();
  }
}

bool NABuildNoBindFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  if (owner && IsInStatus(BuildingStatus::Building)) {
    // Takes the elapsed time off without a floor, so a long gap may leave a negative value, which
    // Build takes as finished.
    owner->ArticleData().buildNoBindLeftTime -= static_cast<float>(elapseTime);
  }
  return false;
}

void NABuildNoBindFunction::OnClick() {
  if (!owner) return;
  TryAdjustTime();
  const NormalArticleTableData& row = owner->TableData();
  if (IsInStatus(BuildingStatus::Wait)) {
    Notify(MSG_CLICK_BUILD_NO_BIND_WHEN_IDLE, owner->SpriteID(), LeftTime(), GetOriginalTime(),
           row.BuildNoBindEnergyType, row.BuildNoBindEnergyNumber, {this, &NABuildNoBindFunction::Start},
           {this, &NABuildNoBindFunction::SerachAndStartFastForward});
  } else if (IsInStatus(BuildingStatus::Building)) {
    // Below FREE_TIME a click finishes the building outright; at exactly that value the message
    // with the speed-up choices is still sent.
    if (LeftTime() < FREE_TIME) {
      CompleteRightNow();
    } else {
      Notify(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING, owner->SpriteID(), LeftTime(),
             static_cast<float>(row.BuildNoBindTime), !IsInlay(), {this, &NABuildNoBindFunction::ReduceTime},
             {this, &NABuildNoBindFunction::CompleteRightNow}, {this, &NABuildNoBindFunction::Stop}, GetPayType());
    }
  }
}

FunctionResultType NABuildNoBindFunction::Build() {
  if (!owner || IsInStatus(BuildingStatus::NotActive)) return FunctionResultType::Error;
  // A plot that waits or plays a fast forward keeps the tree's step running, even if its time is
  // already zero.
  if (IsInStatus(BuildingStatus::Wait) || IsInStatus(BuildingStatus::FastForward)) return FunctionResultType::Doing;
  if (LeftTime() > 0) {
    Notify(MSG_BUILDING_NO_BIND, owner->SpriteID(), LeftTime(), FREE_TIME, IsInlay(),
           {this, &NABuildNoBindFunction::ShowInlayIntroduce}, {this, &NABuildNoBindFunction::CompleteRightNow},
           GetPayType());
    // Build is stepped repeatedly, so the flag is raised before the trigger goes out and later
    // steps pass by.
    if (!HAS_FREE_MSG && LeftTime() < FREE_TIME) {
      HAS_FREE_MSG = true;
      Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::FREE_BUILD, 0, owner->SpriteID());
    }
    return FunctionResultType::Doing;
  }
  BuildingDone();
  return FunctionResultType::Done;
}

void NABuildNoBindFunction::Start() {
  if (!owner) return;
  // Start is handed out as a callback, so it may be called after the status has moved on.
  if (!IsInStatus(BuildingStatus::Wait)) {
    Logger::LogError("非等待状态，意外触发了建造");
    return;
  }
  const NormalArticleTableData& row = owner->TableData();
  switch (CommonFun::UseWorker_VIT(row.BuildNoBindUseWorker, row.BuildNoBindEnergyType, row.BuildNoBindEnergyNumber,
                                   BI::ObtainPath{0})) {
    // Either refusal returns with the plot still in Wait, so the player can try again.
    case CommonFun::UseWorkerResult::NoWorker: Notify(MSG_HAS_NO_WORKER); return;
    case CommonFun::UseWorkerResult::NoVIT: return;
    case CommonFun::UseWorkerResult::Success: break;
  }
  // Has to come before the status changes: both OnStart and TryAdjustTime return early once the
  // plot is Building.
  OnStart(true);
  // Remembers in the save that a worker is taken, so that ToWait or BuildingDone gives it back.
  owner->ArticleData().buldNoBindHoldWorker = true;
  SetStatus(BuildingStatus::Building);
  SendBuildBI();
  if (IsInlay()) ShowInlayIntroduce();
}

void NABuildNoBindFunction::OnStart(bool adjustTime) {
  if (!IsInStatus(BuildingStatus::Wait)) return;
  if (adjustTime) TryAdjustTime();
  Notify(MSG_START_TO_BUILD_NO_BIND, owner->SpriteID());
  owner->AddEffect(owner->TableData().BuildNoBindBuildingEffect, "low");
}

void NABuildNoBindFunction::ShowInlayIntroduce() {
  if (!owner) return;
  auto model = Make<UIMiracleUpInfoSpecificationModel>();
  model->ChainID = TableRow("table_merge", owner->TableData().BuildNoBindID).Int("ChainGroupID", 0);
  model->Level = 0;
  UIManager::GetInstance().Open(UIDefine::UIMiracleUpInfoSpecificationView, model);
}

// Only looks and changes nothing; TryEat acts on the answer. A fast-forward article is accepted in
// Wait and Building, put off during a running fast forward, and any other sender is refused.
EatResult NABuildNoBindFunction::CheckEatResult(int senderID) {
  if (!owner || IsInStatus(BuildingStatus::NotActive)) return EatResult::CantProcess;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> sender = sprites ? sprites->GetSprite<NormalArticle>(senderID) : nullptr;
  if (sender && sender->IsType(SPRITE_ARTICLE_BUILD_FAST_FORWARD)) {
    return IsInStatus(BuildingStatus::FastForward) ? EatResult::CantEatNow : EatResult::HasEaten;
  }
  return EatResult::CantEatThis;
}

EatResult NABuildNoBindFunction::TryEat(int senderID) {
  const EatResult result = CheckEatResult(senderID);
  if (result == EatResult::HasEaten) {
    Notify(MSG_TUTORIAL_WAIT_MERGE);
    if (senderID >= 0) ToFastForwardStatus(senderID, false);
  }
  return result;
}

void NABuildNoBindFunction::SerachAndStartFastForward() {
  int found = -1;
  // The callback writes to a local variable by reference, so the answer has to come before Notify
  // returns. With no answer the id stays -1 and nothing starts.
  Notify(MSG_GET_FAST_FORWARD_WORKER, {this, [&found](int id) { found = id; }});
  if (found >= 0) ToFastForwardStatus(found, true);
}

void NABuildNoBindFunction::StartFastForward(int spriteID, bool targetNeedMove) {
  if (spriteID >= 0) ToFastForwardStatus(spriteID, targetNeedMove);
}

void NABuildNoBindFunction::ToFastForwardStatus(int workerID, bool targetNeedMove) {
  if (!owner || !(IsInStatus(BuildingStatus::Building) || IsInStatus(BuildingStatus::Wait))) return;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> worker = sprites ? sprites->GetSprite<NormalArticle>(workerID) : nullptr;
  const auto spender =
      FunctionOf<IAIFunctionNAFastForwardBuild>(worker.Get(), ARTICLE_FUNCTION_FAST_FORWARD_BUILD_WORKER);
  // Checked before anything is changed, so an article that cannot fast forward leaves the plot as
  // it was.
  if (!spender) return;
  // From Wait this announces the start, adds the effect and applies the buff; from Building it
  // returns at once. It must run before the status becomes FastForward.
  OnStart(IsInStatus(BuildingStatus::Wait));
  SetStatus(BuildingStatus::FastForward);
  // The worker's data is held until SettleWorker, which needs its remaining time and its article
  // id after the pause.
  workerData = worker->Record().Cast<NormalArticleData>();
  spender->FastForward(owner->SpriteID(), targetNeedMove);
  fastForwardAniTime = FastForwardAniTime;
  NormalArticleData& data = owner->ArticleData();
  const float before = data.buildNoBindLeftTime;
  const float carried = workerData->buildNoBindFFWorkerTime;
  // The smaller of the two times is taken from both. With 500 left and 300 carried, the plot keeps
  // 200 and the worker 0; with 800 carried, the plot is at 0 and the worker keeps 300. Equal times
  // use up both.
  if (before >= carried) {
    data.buildNoBindLeftTime = before - carried;
    workerData->buildNoBindFFWorkerTime = 0;
  } else {
    workerData->buildNoBindFFWorkerTime = carried - before;
    data.buildNoBindLeftTime = 0;
  }
  Notify(MSG_START_FAST_FORWARD_BUILD_NO_BIND, owner->SpriteID(), before, data.buildNoBindLeftTime, FastForwardAniTime);
  SendBuildBI();
  SendRedWorkerBI(workerData->buildNoBindFFWorkerTime);
}

void NABuildNoBindFunction::SettleWorker() {
  if (!workerData) return;
  // Empties the member before anything is dropped, so a second call, even one made during the
  // drop, finds nothing and the worker is settled once.
  const Ptr<NormalArticleData> worker = std::exchange(workerData, nullptr);
  if (worker->buildNoBindFFWorkerTime > 0) {
    DropWorker(worker);
  } else {
    DropWorkerDead(*worker);
  }
}

// After the pause, on an interruption and on leaving the map.
void NABuildNoBindFunction::ClearFastForward() {
  SettleWorker();
  // Returns to Building even with no time left, because Build finishes only from there.
  if (IsInStatus(BuildingStatus::FastForward)) SetStatus(BuildingStatus::Building);
}

void NABuildNoBindFunction::DropWorker(const Ptr<NormalArticleData>& worker) {
  DropEntityData entity(-1, 0, owner->Coordinate(), -1, -1);
  entity.DropItem(GAMEOBJECT_SPRITE_ARTICLE, worker->ID, 1);
  entity.DropState(DropPlaceType::STANDARD, 1);
  // Hands the worker's own data to the dropped article, so its unused time goes with it.
  entity.normalArticleData = worker;
  Notify(MSG_DROP_ITEM_EVENT, entity);
}

void NABuildNoBindFunction::DropWorkerDead(const NormalArticleData& worker) {
  // A drop id below 1 means that the spent worker leaves nothing behind.
  const int dropId = NormalArticleTableData::Of(worker.ID).BuildNoBindFFWorkerDropID;
  if (dropId >= 1) {
    Notify(MSG_DROP, DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_HUD_REAP, owner->Coordinate(), -1, -1, dropId));
  }
  WorkerControl& workers = *GameServer::GetInstance().player->workerControl;
  workers.AddArticleWorkerCount(1);
  Notify(MSG_FAST_FORWARD_WORKER_COUNT, workers.GetArticleWorkerCount());
  Notify(MSG_FAST_FORWARD_WORKER_USING_DONE);
}

void NABuildNoBindFunction::ReduceTime(int seconds) {
  if (owner) owner->ArticleData().buildNoBindLeftTime -= static_cast<float>(seconds);
}

void NABuildNoBindFunction::CompleteRightNow() {
  // Only clears the time; the finish itself comes with the tree's next Build step.
  if (owner && IsInStatus(BuildingStatus::Building)) owner->ArticleData().buildNoBindLeftTime = 0;
}

void NABuildNoBindFunction::Stop() {
  if (!owner) return;
  if (!IsInStatus(BuildingStatus::Building)) {
    Logger::LogError("非建造状态，意外触发了停止");
    return;
  }
  // Must precede InitBuildTime, whose buff adjustment is skipped while the plot is Building.
  // Stopping gives up the progress: the full time is set again.
  ToWait();
  InitBuildTime();
}

void NABuildNoBindFunction::ToWait() {
  SetStatus(BuildingStatus::Wait);
  NormalArticleData& data = owner->ArticleData();
  // The flag is cleared along with the release, so a later call does not disband a second worker.
  if (data.buldNoBindHoldWorker) {
    data.buldNoBindHoldWorker = false;
    if (owner->TableData().BuildNoBindUseWorker) CommonFun::DisbandWorker();
  }
  owner->RemoveEffect(owner->TableData().BuildNoBindBuildingEffect);
}

// Puts running work back to Wait but, unlike Stop, keeps the remaining time. A fast forward is
// settled first, which turns it into Building and lets it take the same path. After BuildingDone
// there is nothing to undo.
void NABuildNoBindFunction::Interrupt() {
  if (!owner) return;
  if (IsInStatus(BuildingStatus::FastForward)) ClearFastForward();
  if (!IsInStatus(BuildingStatus::Building) || hasDone) return;
  ToWait();
  TryAdjustTime();
  // With no time left the plot goes back to Building, so that Build can complete it instead of
  // waiting for another start.
  if (LeftTime() <= 0) SetStatus(BuildingStatus::Building);
}

void NABuildNoBindFunction::OnDead() {
  subscriptions.Clear();
  // Needs the owner, so the pointers are cleared only afterwards.
  Interrupt();
  owner = nullptr;
  workerData = nullptr;
}

void NABuildNoBindFunction::OnReleaseLevel() {
  subscriptions.Clear();
  // Leaving the map settles a worker in mid-pause but, unlike a death, does not put a running
  // build back to Wait, so its saved status stays Building.
  if (owner && IsInStatus(BuildingStatus::FastForward)) ClearFastForward();
  owner = nullptr;
  workerData = nullptr;
}

void NABuildNoBindFunction::BuildingDone() {
  // Only once for this plot: the tree may step it again before it dies.
  if (hasDone) return;
  hasDone = true;
  GameServer& server = GameServer::GetInstance();
  server.player->statistics->data->buildingDoneCount += 1;
  const NormalArticleTableData& row = owner->TableData();
  owner->RemoveEffect(row.BuildNoBindBuildingEffect);
  const int id = owner->SpriteID();
  const Cell cell = owner->Coordinate();
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = server.spriteDeadDropProxy) {
    // The results are queued under the plot's id rather than dropped here. The two further drops
    // are optional, with an id below 1 meaning none.
    deadDrops->AddData(id, DropEntityData(id, SPRITE_SOURCE_BUILD_NO_BIND, row.BuildNoBindID, cell, Vec3(0), -1), true);
    if (row.BuildNoBindDropID >= 1) {
      deadDrops->AddData(id, DropInputDropData(id, SPRITE_SOURCE_HUD_REAP, cell, -1, -1, row.BuildNoBindDropID));
    }
    if (row.BuildNoBindPopID >= 1) {
      deadDrops->AddData(id, DropInputDropData(id, 0, cell, -1, -1, row.BuildNoBindPopID));
    }
  }
  NormalArticleData& data = owner->ArticleData();
  // The same flag as in ToWait, so a worker is given back only if Start took one.
  if (data.buldNoBindHoldWorker) {
    if (row.BuildNoBindUseWorker) CommonFun::DisbandWorker();
    data.buldNoBindHoldWorker = false;
  }
  Notify(MSG_BUILDING_NO_BIND_DONE, id);
}

void NABuildNoBindFunction::OnBorderChooseStatus(bool choosing) {
  if (!owner) return;
  if (choosing) {
    Notify(MSG_BOTTOM_ADD_BORDER, owner->SpriteID(), BorderFunctionEnum::BuildNoBind, false, true, true, false);
  } else {
    Notify(MSG_BOTTOM_REMOVE_BORDER, owner->SpriteID());
  }
  if (owner->style) owner->style->SetHighlight(choosing);
}

void NABuildNoBindFunction::SendBuildBI() const {
  BIParameters parameters;
  // Despite its key, this reports whether the buff is in the build time, not a duration.
  parameters.Set("buildtime", owner->ArticleData().buildNoBindHasBuff ? "1" : "0");
  parameters.Set("articleid", Format("{0}", owner->TableID()));
  Notify(MSG_BI_EVENT, "article_build", parameters);
}

// Receives the time the worker has left after the deduction, so a used-up worker is reported with
// 0.
void NABuildNoBindFunction::SendRedWorkerBI(float workerTimeLeft) const {
  BIParameters parameters;
  parameters.Set("redworkertime", Format("{0}", workerTimeLeft));
  parameters.Set("articleid", Format("{0}", owner->TableID()));
  Notify(MSG_BI_EVENT, "article_redworker", parameters);
}

}  // namespace fern
