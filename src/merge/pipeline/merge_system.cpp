/*
 * Keeps a pipeline for each running merge under its article's id and a location for each cell
 * where combos are tracked. Requests are passed to the pipeline, Update advances the pipelines and
 * then the locations, and the pipelines call back through the OnMerge handlers, which raise the
 * events. A merge that succeeds or fails is removed inside its handler, so the agent map changes
 * while it is being updated.
 */
#include "merge/pipeline/merge_system.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/pipeline/merge_location.h"
#include "merge/pipeline/merge_pipeline.h"
#include "sprites/article_sprite.h"

namespace fern {
namespace {

void ReportListenerFault(const char* crash, const char* log, const std::exception& error) {
  Logger::LogCrash(crash, error.what());
  Logger::LogError(log);
  Logger::LogError(error.what());
}

}  // namespace

int MergeSystem::RetrievalMerge(TreasureProxy& occupancy, Cell curCell, int article, int combo,
                                const std::vector<int>& filters, bool ignoreOverLap) {
  const Ptr<ArticleSprite> sprite = occupancy.GetArticle(article);
  if (!sprite || !sprite->IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) return -1;
  ExtractPipeline(article).RetrievalMerge(curCell, article, combo, filters, ignoreOverLap);
  return article;
}

void MergeSystem::ConfirmMerge(int mergeID, Cell curCell) {
  const Ref<MergePipeline> agent = dicAgent.GetOr(mergeID);
  if (!agent) return;
  // A refused second confirmation cancels the merge. Abandon comes first, because stopping forgets
  // the group it has to release.
  if (!agent->ConfirmMerge()) {
    agent->Abandon(*GameServer::GetInstance().treasureProxy);
    return StopAgent(mergeID);
  }
  // A location already on the cell is kept, so a further merge there continues its combo.
  if (!dicLocation.Contains(curCell) && GameConstants::CHAIN()) dicLocation.Add(curCell, Make<MergeLocation>(curCell));
  dicAddress[mergeID] = curCell;
}

void MergeSystem::Update(TreasureProxy& occupancy) {
  AgentUpdate(occupancy);
  LocationUpdate(occupancy);
}

void MergeSystem::AddDerivate(int mergeID, int sprID) {
  const auto address = dicAddress.find(mergeID);
  if (address == dicAddress.end()) return;
  if (const Ptr<MergeLocation> location = GetLocation(address->second)) location->AddDerivate(sprID);
}

MergePipeline& MergeSystem::ExtractPipeline(int mergeID) {
  Ref<MergePipeline>& agent = dicAgent.GetOrAdd(mergeID);
  // An id that already has a pipeline keeps it, so a repeated search goes to the same one. Start
  // is harmless on a running pipeline and needed for a newly made one.
  if (!agent) agent = &mergePool.GetMergePipeline();
  agent->Start();
  return *agent;
}

// The id is free at once, so that the same article can begin another merge in the same frame.
void MergeSystem::StopAgent(int mergeID) {
  const Ref<MergePipeline> agent = dicAgent.GetOr(mergeID);
  if (!agent) return;
  dicAgent.Remove(mergeID);
  agent->Stop();
}

void MergeSystem::AgentUpdate(TreasureProxy& occupancy) {
  // Addresses are dropped here, not when a merge stops, so AddDerivate still finds the cell of a
  // merge that ended in the last update.
  std::erase_if(dicAddress, [&](const auto& address) { return !IsBusy(address.first); });
  updating.clear();
  for (const auto& [mergeID, agent] : dicAgent) updating.push_back(mergeID);
  // Updating can stop or begin merges, so the loop runs over copied ids and looks each one up
  // again; one stopped meanwhile is skipped.
  for (const int mergeID : updating) {
    if (const Ref<MergePipeline> agent = dicAgent.GetOr(mergeID); agent && agent->Active()) agent->Update(occupancy);
  }
}

// Cells let go of since the last update leave first.
void MergeSystem::LocationUpdate(TreasureProxy& occupancy) {
  while (!discardLocations.empty()) {
    dicLocation.Remove(discardLocations.back());
    discardLocations.pop_back();
  }
  for (const Cell cell : dicLocation.Keys()) {
    if (const Ptr<MergeLocation> location = GetLocation(cell)) location->Update(occupancy, *this);
  }
}

void MergeSystem::OnMergeMoment(const MergeObjInfo& merge) {
  try {
    // The dragged article's id is passed twice, as the article and as the merge id. A standard
    // exception is reported and goes no further, so the merge plays on.
    onMerge(merge.curCell, merge.articleSprite, merge.articleSprite, merge.comboIndex, merge.mainMergeSprite);
  } catch (const std::exception& error) {
    ReportListenerFault("确认合成那一刻出现了异常！请核实原因", "确认合成那一刻出现了异常！请核实原因!", error);
  }
}

void MergeSystem::OnMergeSucceed(const MergeObjInfo& merge) {
  if (const Ptr<MergeLocation> location = GetLocation(merge.curCell)) location->AugmentCombo();
  try {
    onMergeSucceed(merge.curCell, merge.articles, merge.articleSprite, merge.comboIndex, merge.articleSprite,
                   merge.mainMergeSprite);
  } catch (const std::exception& error) {
    ReportListenerFault("合成成功中出现了异常情况！请核实原因", "合成成功中出现了异常情况！请核实原因!", error);
  }
  // Stopping comes after the listeners, because it clears the group that `merge` refers to.
  StopAgent(merge.articleSprite);
}

// The listeners hear of it while the merge is still under way; it is stopped and its cell let go even when one throws.
void MergeSystem::OnMergeFaild(const MergeObjInfo& merge) {
  // Copied first, since `merge` refers to the pipeline's own data and the values are needed after
  // the listeners have run.
  const Cell cell = merge.curCell;
  const int article = merge.articleSprite;
  const auto settle = [&] {
    StopAgent(article);
    if (const Ptr<MergeLocation> location = GetLocation(cell)) location->Release(*this);
  };
  try {
    onMergeFaild(cell, article, article);
  } catch (...) {
    settle();
    throw;
  }
  settle();
}

void MergeSystem::AddDiscordLocation(Cell cell) { discardLocations.push_back(cell); }

}  // namespace fern
