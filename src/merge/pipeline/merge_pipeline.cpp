#include "merge/pipeline/merge_pipeline.h"

#include <algorithm>

#include "base/lists.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/pipeline/merge_output.h"
#include "merge/pipeline/merge_system.h"
#include "platform/app/clock.h"

namespace fern {

using namespace GameConstants;

void MergePipeline::RetrievalMerge(Cell curCell, int article, int combo, const std::vector<int>& filters,
                                   bool ignoreOverLap) {
  // A merge that is playing keeps its cell and its group.
  if (stage == Stage::Merge) return;
  if (DEBUG_MODEL) Logger::Log(Logger::StrConcat("触发检测合成articlesprite为[", article, "]"));
  info.curCell = curCell;
  info.articleSprite = article;
  info.filters = filters;
  info.ignoreOverLap = ignoreOverLap;
  info.comboIndex = combo;
  isRetrieval = true;
  gears = MergeGears::Retrieval;
}

bool MergePipeline::ConfirmMerge() {
  if (std::exchange(gears, MergeGears::Confirm) == MergeGears::Confirm) {
    Logger::LogError(
        "======================================================================="
        "出了一个不合理的地方（在确认合成状态下确认合成）");
    return false;
  }
  isConfirmMerge = true;
  return true;
}

void MergePipeline::Update(TreasureProxy& occupancy) {
  if (stage == Stage::Merge) {
    if (MergeOver()) return system.OnMergeSucceed(info);
    return PlayMerge(occupancy);
  }

  // While the finger rests, a member may die or be taken by another merge.
  if (std::exchange(isRetrieval, false) || (stage == Stage::PrepareMerge && !IsGroupIntact(occupancy))) {
    if (stage == Stage::PrepareMerge) AnnouncePreview(false);
    Search(occupancy);
  }

  if (!std::exchange(isConfirmMerge, false)) {
    if (stage == Stage::PrepareMerge) AnnouncePreview(true);
  } else if (stage == Stage::PrepareMerge) {
    BeginMerge();
    PlayMerge(occupancy);
  } else {
    system.OnMergeFaild(info);
  }
}

void MergePipeline::Abandon(const TreasureProxy& occupancy) {
  if (stage == Stage::PrepareMerge) AnnouncePreview(false);
  if (stage != Stage::Merge) return;
  for (const int id : info.articles) {
    if (const Ptr<ArticleSprite> article = occupancy.GetArticle(id)) article->UndoMerge(id == info.articleSprite);
  }
}

void MergePipeline::Stop() {
  active = false;
  stage = Stage::Idle;
  gears = MergeGears::None;
  isRetrieval = isConfirmMerge = false;
  info.articles.clear();
}

bool MergePipeline::ToPreMerge(const TreasureProxy& occupancy, bool hasNewMember, bool hasEat) const {
  return hasNewMember && !hasEat && Count(info.articles) >= GAME_ARTICLE_MIN_MERGE_NUM &&
         MergeOutput::CanOutput(occupancy.GetArticle(info.mainMergeSprite)->TableID());
}

void MergePipeline::Search(const TreasureProxy& occupancy) {
  const Ptr<NormalArticle> target = occupancy.GetNormalArticle(info.curCell);
  const bool hasEat = target && target->OnCheckReceivingResult(info.curCell, info.articleSprite) == EatResult::HasEaten;
  const auto search = !info.ignoreOverLap && OVERLAP() ? &Elimination::EliminateSpecially : &Elimination::Eliminate;
  info.mainMergeSprite = (elimination.*search)(occupancy, info.curCell, info.articleSprite, info.articles);

  const bool hasNewMember = std::ranges::any_of(info.articles, [&](int id) { return !Contains(info.filters, id); });
  const bool canMerge = ToPreMerge(occupancy, hasNewMember, hasEat);
  if (!canMerge && DEBUG_MODEL) {
    Logger::Log(Logger::StrConcat("检测合成失败 合成道具数量为[", Count(info.articles), "]"));
  }
  if (!hasNewMember) info.articles.clear();

  stage = canMerge ? Stage::PrepareMerge : Stage::Idle;
  system.onRetrievalMergeResult(canMerge, info.articles);
  if (!canMerge) info.articles.clear();
}

bool MergePipeline::IsGroupIntact(const TreasureProxy& occupancy) const {
  return std::ranges::all_of(info.articles, [&](int id) {
    const Ptr<ArticleSprite> article = occupancy.GetArticle(id);
    return article && !article->MonitorDead() && !article->IsInState(ARTICLE_MERGEING);
  });
}

// By index, because a listener may stop the merge.
void MergePipeline::AnnouncePreview(bool isShowing) {
  for (size_t i = 0; i < info.articles.size(); ++i) {
    system.onPrepareMergeAction(isShowing, info.articleSprite, int{info.articles[i]});
  }
}

void MergePipeline::BeginMerge() {
  AnnouncePreview(false);
  stage = Stage::Merge;
  lastMergeTime = platform::Clock::Time();
  system.OnMergeMoment(info);
}

void MergePipeline::PlayMerge(const TreasureProxy& occupancy) const {
  const Vec3 position = GlobalGrid::ConvertCellToWorld(info.curCell);
  for (const int id : info.articles) {
    if (const Ptr<ArticleSprite> article = occupancy.GetArticle(id)) {
      article->Merge(info.articleSprite, position);
    } else {
      Logger::LogError(Logger::StrConcat("MergeState [", id, "]article is null!"));
    }
  }
}

bool MergePipeline::MergeOver() const {
  return platform::Clock::Time() - lastMergeTime >= (DEBUG_MODEL ? MERGE_TIME_PERSISTENT_DEBUG : MERGE_TIME_PERSISTENT);
}

}  // namespace fern
