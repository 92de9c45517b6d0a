/*
 * Runs a construction site whose workers bind, arrive and leave through BindCA, ReadyCA and
 * UnBindCA. OnUpdate shortens the saved build time while somebody is at work, and Build, stepped
 * by the tree, reports progress to each bound worker and decides when the site is done.
 * TaskProgress then records the finished state in the tree and queues the resulting article with
 * the death drops. The tree parameters mirror the number of bound workers and whether building is
 * over.
 */
#include "articles/functions/na_build_function.h"

#include <algorithm>

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/work/messages.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "hud/core/progress_args.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

namespace {

std::string SiteText(int tableId, std::string_view column) { return TableRow("table_article", tableId).Text(column); }

}  // namespace

void NABuildFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  workers.clear();
  NormalArticleData& data = owner->ArticleData();
  // Only a new site gets the full time; a loaded one goes on with what its save had left.
  if (data.IsNewData) data.buildLeftTime = owner->TableData().BuildNeedTime;
  isForceComplete = false;
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::EnableBuild, true);
    tree->UpdateParameter(BTConstant::BuildingDone, false);
    tree->UpdateParameter(BTConstant::BuildWorkerCount, 0);
  }
}

bool NABuildFunction::IsDone() {
  // The finished state lives in the tree's parameter, so a site without a tree counts as not done.
  bool done = false;
  if (owner && owner->GetBTBase()) owner->GetBTBase()->GetParameterValue(BTConstant::BuildingDone, done);
  return done;
}

bool NABuildFunction::CanBeBuilt(bool includeDoing) const {
  if (!owner || !owner->IsValidHandle(ARTICLE_CAN_BE_BUILT) || !owner->CanRunningBT()) return false;
  // The cast is there because the two role methods are not const; neither changes a member of this
  // object.
  auto* self = const_cast<NABuildFunction*>(this);
  return self->IsBinderNotLimit(includeDoing) && !self->IsDone();
}

int NABuildFunction::GetWorkingCount() const {
  return static_cast<int>(std::ranges::count_if(workers, [](const Worker& worker) { return worker.IsWorking; }));
}

NABuildFunction::Worker* NABuildFunction::GetWorker(int id) {
  const auto found = std::ranges::find(workers, id, &Worker::ID);
  return found == workers.end() ? nullptr : &*found;
}

void NABuildFunction::OnUpdate(float dt) {
  // Workers still walking do not count, so the time stands still until the first has arrived.
  if (!owner || GetWorkingCount() == 0) return;
  owner->ArticleData().buildLeftTime -= AdjustTime(dt);
}

float NABuildFunction::AdjustTime(float seconds) const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // Starts at one, the neutral value for a product, and takes in only workers that have arrived.
  float factor = 1;
  for (const Worker& worker : workers) {
    if (!worker.IsWorking) continue;
    const Ptr<CharacterSprite> character = sprites ? sprites->GetSprite<CharacterSprite>(worker.ID) : nullptr;
    // One worker that cannot be looked up cancels the whole adjustment: the raw seconds are
    // returned, whatever the others contributed.
    if (!character || !character->TableData) {
      Logger::LogError("NABuildFunction, AdjustTime, id: ", worker.ID);
      return seconds;
    }
    const float pace = character->TableData->BuildSpeed + 1;
    // Keeps the divisor above zero; a zero pace would divide by zero and a negative one could turn
    // the countdown around.
    if (pace <= 0) {
      Logger::LogError("NABuildFunction, AdjustTime, table id:", character->TableID());
      return seconds;
    }
    factor *= pace;
  }
  return seconds / factor;
}

void NABuildFunction::BindCA(int id, DecisionReason reason) {
  if (GetWorker(id)) {
    Logger::LogError("NABuildFunction, PreBindCA error, Sprite ID: ", id);
    return;
  }
  // Only the latest binder's reason is kept.
  dReason = reason;
  workers.push_back({id, false});
  if (owner && owner->GetBTBase()) {
    // Counts everyone bound, including those still on the way.
    owner->GetBTBase()->UpdateParameter(BTConstant::BuildWorkerCount, static_cast<int>(workers.size()));
  }
}

void NABuildFunction::ReadyCA(int id) {
  Worker* worker = GetWorker(id);
  if (!worker) {
    Logger::LogError("NABuildFunction, BindCA error, Sprite ID: ", id);
    return;
  }
  worker->IsWorking = true;
  // Sound and effect belong to the site, not to a worker, so they start when the number at work
  // becomes one and not again for a second arrival.
  if (GetWorkingCount() != 1 || !owner) return;
  const int tableId = owner->TableID();
  const std::string sound = SiteText(tableId, "BuildingSound");
  SoundSelectorHelper::TryAddSoundSelector(sound, TableRow("table_article", tableId).Int("BuildSoundGroupCount", 0));
  SoundManager::GetInstance().PlayLoopSound(owner->SpriteID(), sound);
  owner->AddEffect(SiteText(tableId, "BuildEffect"), SiteText(tableId, "BuildEffectLocation"));
}

void NABuildFunction::UnBindCA(int id) {
  const auto found = std::ranges::find(workers, id, &Worker::ID);
  if (found == workers.end()) {
    Logger::LogError("NABuildFunction, UnBindCA error, Sprite ID: ", id);
    return;
  }
  // Read before the erase, which invalidates the iterator.
  const bool wasWorking = found->IsWorking;
  workers.erase(found);
  if (!owner) return;
  if (owner->GetBTBase()) {
    owner->GetBTBase()->UpdateParameter(BTConstant::BuildWorkerCount, static_cast<int>(workers.size()));
  }
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  // While the relations still count somebody as building here, the effect, the sound and a paid
  // completion stay in force.
  if (relations && relations->DoingCount(owner->SpriteID(), ARTICLE_FUNCTION_BUILD) > 0) return;
  isForceComplete = false;
  if (wasWorking) {
    owner->RemoveEffect(SiteText(owner->TableID(), "BuildEffect"));
    SoundManager::GetInstance().StopLoopSound(owner->SpriteID(), SiteText(owner->TableID(), "BuildingSound"));
  }
}

bool NABuildFunction::IsBinderNotLimit(bool justIncludeDoing) {
  // Once completion is paid for, no further worker is let in.
  if (isForceComplete) return false;
  if (!owner) return false;
  const int capacity = owner->TableData().BuildCapacity;
  if (capacity == -1) return true;
  // With a capacity of 2, one worker building and one walking, counting only those at work gives 1
  // and leaves room; counting all bound gives 2 and leaves none.
  return (justIncludeDoing ? GetWorkingCount() : static_cast<int>(workers.size())) < capacity;
}

void NABuildFunction::CompleteRightNow(std::string) { isForceComplete = true; }

FunctionResultType NABuildFunction::Build() {
  // Comes before the check for completion, so even a site with no time left is not finished
  // without a worker present.
  if (!owner || GetWorkingCount() == 0) return FunctionResultType::Interrupted;
  const NormalArticleData& data = owner->ArticleData();
  const NormalArticleTableData& row = owner->TableData();
  const bool done = isForceComplete || data.buildLeftTime <= 0;
  // The progress is the elapsed time cut to whole units: 60 needed with 45.5 left reports 14.
  const ProgressArgs progress(static_cast<int>(row.BuildNeedTime - data.buildLeftTime),
                              static_cast<int>(row.BuildNeedTime), row.BuildImmediatelyPrice);
  const int site = owner->SpriteID();
  // The walk is over a copy: a listener may unbind a worker while it is told.
  for (const Worker worker : std::vector<Worker>(workers)) {
    Notify(MSG_SPRITE_TASK_PROGRESS, worker.ID, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD, progress,
           done ? FunctionResultType::Done : FunctionResultType::Doing, {this, &NABuildFunction::CompleteRightNow});
  }
  if (!done) return FunctionResultType::Doing;
  // Sent before the release, so the completion is announced ahead of the site's own unbind
  // messages.
  Notify(MSG_NA_BUILT, site);
  UnbindAll();
  return FunctionResultType::Done;
}

void NABuildFunction::UnbindAll() {
  if (!owner) return;
  // Each unbind takes its worker out of the list before the next is sent.
  for (int i = static_cast<int>(workers.size()) - 1; i >= 0; --i) {
    // A listener may have shortened the list by more than one, which would leave this index past
    // the end.
    if (i >= static_cast<int>(workers.size())) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, workers[i].ID, CHARACTER_FUNCTION_BUILD, owner->SpriteID(),
           ARTICLE_FUNCTION_BUILD);
  }
}

void NABuildFunction::Interrupt() { UnbindAll(); }

void NABuildFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  // Build reports Done once per worker, so HasDrop lets only the first report queue the drop.
  if (res != FunctionResultType::Done || HasDrop || !owner) return;
  HasDrop = true;
  if (owner->GetBTBase()) owner->GetBTBase()->UpdateParameter(BTConstant::BuildingDone, true);
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy) {
    deadDrops->AddData(owner->SpriteID(), DropEntityData(owner->SpriteID(), SPRITE_SOURCE_BUILD_UPGRADE,
                                                         owner->TableData().BuildID, owner->Coordinate(), Vec3(0), -1));
  }
}

}  // namespace fern
