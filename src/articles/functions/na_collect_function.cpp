/*
 * Lets creatures bind to an article, times each one's collection and drops a reward when one
 * finishes. BindCA opens a relation, ReadyCA gives it its seconds and starts it, OnUpdate counts
 * it down, and Collect reports progress or completion, then asks for finished creatures to be
 * unbound; UnBindCA takes the relation out. On a Done result TaskProgress sends the drop and uses
 * up one remaining collection. When none remain, the article ends or waits until Recover draws a
 * new batch. Counts and recovery time are kept in the article data, while the relations exist only
 * in this object.
 */
#include "articles/functions/na_collect_function.h"

#include <algorithm>

#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/fixed_random.h"
#include "hud/core/progress_args.h"
#include "level/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "specials/rain/adjust_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr int kHomelandLevel = 9999;

std::string Text(int tableId, std::string_view column) { return TableRow("table_article", tableId).Text(column); }

// Counts by the relation proxy, not by CollectRelations; the collect effect is switched on and off
// by this number. Without a proxy it is 0.
int DoingCount(int articleId) {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  return relations ? relations->DoingCount(articleId, ARTICLE_FUNCTION_COLLECT) : 0;
}

}  // namespace

void NACollectFunction::Init(ISprite& sprite) {
  fixedRandom = Make<FixedRandom>();
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  tableConfig = owner->TableData().CollectDropData;
  CollectRelations.clear();
  NormalArticleData& data = owner->ArticleData();
  // Only a new article draws its first batch here. One with existing data keeps its counts and its
  // recovery time, and the tree and the scale are then brought in line with them.
  if (data.IsNewData) {
    data.collectRemaindTimes = GetCollectTimes();
    data.collectTimes = 0;
    data.collectRecoverNeedTime = 0;
  }
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::EnableCollect, true);
    tree->UpdateParameter(BTConstant::CollectEndToDead, tableConfig.IsDeadEnd);
  }
  WriteTimesRemained();
  AdjustScale();
}

int NACollectFunction::GetCollectTimes() {
  // Both bounds must be -1 for an article without a limit; TaskProgress never counts kUnlimited
  // down.
  if (tableConfig.MinTimes == -1 && tableConfig.MaxTimes == -1) return kUnlimited;
  return fixedRandom->Next(tableConfig.MinTimes, tableConfig.MaxTimes);
}

void NACollectFunction::WriteTimesRemained() {
  if (owner && owner->GetBTBase()) {
    owner->GetBTBase()->UpdateParameter(BTConstant::CollectTimesRemained, owner->ArticleData().collectRemaindTimes);
  }
}

void NACollectFunction::WriteWorkerCount() {
  if (owner && owner->GetBTBase()) {
    owner->GetBTBase()->UpdateParameter(BTConstant::CollectWorkerCount, static_cast<int>(CollectRelations.size()));
  }
}

bool NACollectFunction::CanBeCollected(bool includeDoing) const {
  if (!owner || !owner->IsValidHandle(ARTICLE_CAN_BE_COLLECTED) || !owner->CanRunningBT()) return false;
  // The cast is needed because IsBinderNotLimit is not const in the interface; it changes nothing.
  return owner->ArticleData().collectRemaindTimes > 0 &&
         const_cast<NACollectFunction*>(this)->IsBinderNotLimit(includeDoing);
}

void NACollectFunction::OnUpdate(float dt) {
  if (!owner) return;
  // Runs on every update, also while collections remain, and may go below 0. ResetRecover sets it
  // afresh when a batch is used up.
  owner->ArticleData().collectRecoverNeedTime -= dt;
  for (CollectRelation& relation : CollectRelations) {
    if (relation.IsStart) relation.RemainTime -= dt;
  }
}

int NACollectFunction::GetWorkingCount() const {
  return static_cast<int>(std::ranges::count_if(CollectRelations, &CollectRelation::IsStart));
}

CollectRelation* NACollectFunction::GetRelation(int id) {
  const auto found = std::ranges::find(CollectRelations, id, &CollectRelation::WorkerID);
  return found == CollectRelations.end() ? nullptr : &*found;
}

void NACollectFunction::BindCA(int id, DecisionReason) {
  if (!owner) return;
  if (owner->ArticleData().collectRemaindTimes < 1) {
    Logger::LogError("NACollect, No times remaind");
    return;
  }
  // The creature is bound but has not started: OnUpdate and Collect pass over this relation until
  // ReadyCA sets IsStart. It already takes a place in the capacity when all relations are counted.
  CollectRelations.push_back({false, 0, 0, id});
  WriteWorkerCount();
}

void NACollectFunction::ReadyCA(int id) {
  CollectRelation* relation = GetRelation(id);
  if (!relation) {
    Logger::LogError("NACollect, No Worker");
    return;
  }
  const float seconds = AdjustTime(tableConfig.NeedTime, id);
  relation = GetRelation(id);  // the level question may have re-entered
  if (!relation) return;
  relation->IsStart = true;
  // Both times start equal, so progress is measured against the adjusted seconds and not against
  // NeedTime from the row.
  relation->RemainTime = relation->TotalTime = seconds;
  // Only the first collecting creature adds the effect; later ones share it, and UnBindCA removes
  // it when the count falls below 1.
  if (owner && DoingCount(owner->SpriteID()) == 1) {
    owner->AddEffect(Text(owner->TableID(), "CollectEffect"), Text(owner->TableID(), "CollectEffectLocation"));
  }
}

void NACollectFunction::RemoveRelation(int id) {
  // Walks backwards so that an erase does not shift entries still to be visited. Every relation
  // with this id goes, since BindCA does not refuse a second one.
  for (int i = static_cast<int>(CollectRelations.size()) - 1; i >= 0; --i) {
    if (CollectRelations[i].WorkerID == id) CollectRelations.erase(CollectRelations.begin() + i);
  }
}

void NACollectFunction::UnBindCA(int id) {
  RemoveRelation(id);
  WriteWorkerCount();
  if (owner && DoingCount(owner->SpriteID()) < 1) owner->RemoveEffect(Text(owner->TableID(), "CollectEffect"));
}

void NACollectFunction::Interrupt() {
  if (!owner) return;
  // Each unbind takes its relation out before the next is sent.
  for (int i = static_cast<int>(CollectRelations.size()) - 1; i >= 0; --i) {
    // A notification can change the list by more than one entry, so the index is checked again
    // before it is used.
    if (i >= static_cast<int>(CollectRelations.size())) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, CollectRelations[i].WorkerID, CHARACTER_FUNCTION_COLLECT, owner->SpriteID(),
           ARTICLE_FUNCTION_COLLECT);
  }
}

// With justIncludeDoing, creatures that have not started take no place. At capacity 2 with one
// collecting and one on its way, the count is 1 and another fits; without the flag it is 2 and the
// article is full. A capacity of -1 means no limit.
bool NACollectFunction::IsBinderNotLimit(bool justIncludeDoing) {
  if (tableConfig.Capacity == -1) return true;
  return (justIncludeDoing ? GetWorkingCount() : static_cast<int>(CollectRelations.size())) < tableConfig.Capacity;
}

FunctionResultType NACollectFunction::Collect() {
  unBindList.clear();
  if (!owner || CollectRelations.empty()) return FunctionResultType::Interrupted;
  const int article = owner->SpriteID();
  bool stillCollecting = false;
  // Iterates over a copy because the messages sent inside can lead back here and change
  // CollectRelations. Relations that have not started are skipped and do not count as still
  // collecting.
  for (const CollectRelation relation : std::vector<CollectRelation>(CollectRelations)) {
    if (!relation.IsStart) continue;
    if (IsCollectDone(relation)) {
      unBindList.push_back(relation.WorkerID);
      SendCollectDone(relation);
    } else {
      stillCollecting = true;
      SendPercentage(relation);
    }
  }
  // Unbinding waits until every relation has been reported, so no creature loses its relation
  // before its Done message. The list is copied as well, because a nested call to Collect would
  // clear it.
  for (const int id : std::vector<int>(unBindList)) {
    Notify(MSG_NA_COLLECTED, article);
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, id, CHARACTER_FUNCTION_COLLECT, article, ARTICLE_FUNCTION_COLLECT);
  }
  return stillCollecting ? FunctionResultType::Doing : FunctionResultType::Done;
}

bool NACollectFunction::IsCollectDone(const CollectRelation& relation) { return relation.RemainTime <= 0; }

void NACollectFunction::SendPercentage(const CollectRelation& relation) {
  // A total of 0 counts as complete, which avoids a division by zero. With 8 seconds in total and
  // 6 remaining, progress is (8 - 6) / 8 = 0.25.
  const float progress = relation.TotalTime <= 0 ? 1 : (relation.TotalTime - relation.RemainTime) / relation.TotalTime;
  Notify(MSG_SPRITE_TASK_PROGRESS, relation.WorkerID, CHARACTER_FUNCTION_COLLECT, owner->SpriteID(),
         ARTICLE_FUNCTION_COLLECT, ProgressArgs(progress, -1), FunctionResultType::Doing,
         {this, &NACollectFunction::CompleteRightNow});
}

void NACollectFunction::SendCollectDone(const CollectRelation& relation) {
  Notify(MSG_SPRITE_TASK_PROGRESS, relation.WorkerID, CHARACTER_FUNCTION_COLLECT, owner->SpriteID(),
         ARTICLE_FUNCTION_COLLECT, ProgressArgs(1, -1), FunctionResultType::Done,
         {this, &NACollectFunction::CompleteRightNow});
}

void NACollectFunction::TaskProgress(int, int characterSpriteID, const ProgressArgs&, FunctionResultType res) {
  if (res != FunctionResultType::Done || !owner) return;
  // Clearing the flag keeps the next Collect from reporting the same collection again if the
  // relation is still there.
  if (CollectRelation* relation = GetRelation(characterSpriteID)) relation->IsStart = false;
  Notify(MSG_DROP, DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_COLLECT, owner->Coordinate(), -1,
                                     characterSpriteID, tableConfig.DropID));
  NormalArticleData& data = owner->ArticleData();
  data.collectTimes += 1;
  if (data.collectRemaindTimes != kUnlimited) {
    data.collectRemaindTimes -= 1;
    // The recovery time is drawn once, at the step that reaches 0. An article with IsDeadEnd draws
    // none, as its tree was told in Init that the end of collecting means death.
    if (data.collectRemaindTimes == 0 && !tableConfig.IsDeadEnd) ResetRecover();
  }
  AdjustScale();
  WriteTimesRemained();
}

// Draws in whole milliseconds so that fractions of a second survive the integer random: bounds of
// 1.5 and 2.5 become 1500 and 2500, and a draw of 1800 gives 1.8 seconds.
void NACollectFunction::ResetRecover() {
  owner->ArticleData().collectRecoverNeedTime =
      static_cast<float>(fixedRandom->Next(static_cast<int>(tableConfig.RecoverMin * 1000),
                                           static_cast<int>(tableConfig.RecoverMax * 1000))) /
      1000.0f;
}

// Reports Doing until the time is up, then refills the batch. collectTimes is not reset, so the
// scale goes on from the total over all batches.
FunctionResultType NACollectFunction::Recover() {
  if (!owner) return FunctionResultType::Error;
  if (!IsRecoverTimeUp()) return FunctionResultType::Doing;
  owner->ArticleData().collectRemaindTimes = GetCollectTimes();
  WriteTimesRemained();
  return FunctionResultType::Done;
}

bool NACollectFunction::IsRecoverTimeUp() const { return owner->ArticleData().collectRecoverNeedTime <= 0; }

// Changes only the recovery time; collections already running keep their seconds.
bool NACollectFunction::TryAdjustTime(const AdjustData& data) {
  if (!owner) return false;
  owner->ArticleData().collectRecoverNeedTime = data.AdjustValue(owner->ArticleData().collectRecoverNeedTime);
  return true;
}

float NACollectFunction::AdjustTime(float seconds, int characterID) {
  // The order matters, as the creature's flat bonus is applied before the two percentage cuts. The
  // result is held at 0 because that bonus can push it below.
  return std::max(0.0f, AdjustTimeByPower(AdjustTimeByBuff(AdjustTimeByCS(seconds, characterID))));
}

float NACollectFunction::AdjustTimeByCS(float seconds, int characterID) const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<CharacterSprite> character = sprites ? sprites->GetSprite<CharacterSprite>(characterID) : nullptr;
  if (!character || !character->TableData) {
    Logger::LogError("NACollect, AdjustTime, id: ", characterID);
    return seconds;
  }
  // CollectSpeed is a relative change and CollectSpeed2 is added in seconds: with -0.2 and -1, 10
  // seconds become 0.8 * 10 - 1 = 7. A CollectSpeed below -1 would make the product negative, so
  // the unadjusted seconds are returned.
  const float adjusted = (character->TableData->CollectSpeed + 1) * seconds;
  if (adjusted < 0) {
    Logger::LogError("NACollect, AdjustTime, table id:", character->TableID());
    return seconds;
  }
  return adjusted + character->TableData->CollectSpeed2;
}

float NACollectFunction::AdjustTimeByBuff(float seconds) const {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  return (1 - (pass ? pass->CreatureBuff(seconds) : 0.0f)) * seconds;
}

float NACollectFunction::AdjustTimeByPower(float seconds) {
  levelID = 0;
  // The answer arrives through LevelID during this call. Setting levelID to 0 first means that
  // without an answer the power cut is not applied.
  Notify(MSG_LEVEL_CUR_LEVEL, {this, &NACollectFunction::LevelID});
  if (levelID != kHomelandLevel) return seconds;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const float power = player && player->coin ? static_cast<float>(player->coin->DragonPower()) : 0.0f;
  // The cut grows evenly up to half at 60000 power: 30000 gives 0.25, so 8 seconds become 6.
  return seconds * (1 - std::min(power / 60000.0f * 0.5f, 0.5f));
}

void NACollectFunction::AdjustScale() {
  if (!owner || tableConfig.CollectLessen == -1) return;
  const int times = owner->ArticleData().collectTimes;
  if (times < 1) return;
  // The zoom columns are numbered from 1, so the count is capped at maxScaleTimes: 3 collections
  // read time3, and 45 read time30.
  const int n = std::min(times, maxScaleTimes);
  const std::optional<float> scale =
      TryParseFloat(TableRow("table_article_zoom", tableConfig.CollectLessen).Get(Format("time{0}", n)));
  if (!scale || *scale <= 0) {
    Logger::LogError("采集导致的道具缩放时，出现异常，tableID：", owner->TableID());
    return;
  }
  owner->SetTfLogicScale(Vec3(*scale, *scale, 1));
}

std::vector<std::string> NACollectFunction::GetDebugInfo() const {
  std::vector<std::string> lines;
  if (!owner) return lines;
  const NormalArticleData& data = owner->ArticleData();
  lines.push_back(Format("collect left {0}, done {1}, recover {2}", data.collectRemaindTimes, data.collectTimes,
                         data.collectRecoverNeedTime));
  for (const CollectRelation& relation : CollectRelations) {
    lines.push_back(Format("worker {0}: {1} {2}/{3}", relation.WorkerID, relation.IsStart ? "collecting" : "walking",
                           relation.RemainTime, relation.TotalTime));
  }
  return lines;
}

}  // namespace fern
