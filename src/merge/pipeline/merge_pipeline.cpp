/*
 * Runs one merge as a state machine that makes at most one transition per update. The two request
 * methods only set flags and fill `request`; TakeTransition consumes a flag in the stages that
 * answer it, and TakeRequest then copies the request into `info`, which search, preview and
 * playing share. A group still in `info.articles` on reaching Idle counts as a success, so the
 * ways that do not merge clear it first. Outcomes go to the merge system, whose handlers stop this
 * pipeline before their call returns.
 */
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
  if (DEBUG_MODEL) Logger::Log(Logger::StrConcat("触发检测合成articlesprite为[", article, "]"));
  // A second request before the next update overwrites the first, so only the latest is searched.
  request.curCell = curCell;
  request.article = article;
  request.combo = combo;
  request.filters.assign(filters.begin(), filters.end());
  request.ignoreOverLap = ignoreOverLap;
  isRetrieval = true;
  gears = MergeGears::Retrieval;
}

bool MergePipeline::ConfirmMerge() {
  // `gears` outlives `isConfirmMerge`, which an update consumes, so a second confirmation is
  // caught even after the first was taken. A new search request or Stop arms it again.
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
  // The transition comes first, so the update that enters a stage also does its work: the first
  // preview call and the first playing step do not wait a frame.
  TakeTransition(occupancy);
  if (stage == Stage::PrepareMerge) {
    AnnouncePreview(true);
  } else if (stage == Stage::Merge) {
    PlayMerge(occupancy);
  }
}

// The requests are read only here, by the ways out of the present step, so that one which it does not answer waits.
void MergePipeline::TakeTransition(TreasureProxy& occupancy) {
  switch (stage) {
    case Stage::Idle:
      // A search goes before a confirmation that waits with it. Asked together from Idle, they
      // take three updates: search, preview, merge; or, when the group may not merge, search, back
      // to Idle, failure.
      if (std::exchange(isRetrieval, false)) {
        TakeRequest();
        return Search(occupancy);
      }
      if (std::exchange(isConfirmMerge, false)) return EnterFailed();
      return;
    case Stage::Failed: return EnterIdle();
    case Stage::Retrieval:
      if (previewRule) {
        stage = Stage::PrepareMerge;
        return;
      }
      if (DEBUG_MODEL) Logger::Log(Logger::StrConcat("检测合成失败 合成道具数量为[", Count(info.articles), "]"));
      info.articles.clear();
      return EnterIdle();
    case Stage::PrepareMerge:
      if (std::exchange(isRetrieval, false)) {
        // The preview ends before TakeRequest, because the announcement still needs the old
        // article id and the old group.
        ExitPreview(false);
        TakeRequest();
        return Search(occupancy);
      }
      // While the finger rests, a member may die or be taken by another merge.
      if (!IsGroupIntact(occupancy)) {
        // The search is repeated with the same `info`. A waiting confirmation stays set and
        // applies to the new result.
        ExitPreview(false);
        return Search(occupancy);
      }
      if (std::exchange(isConfirmMerge, false)) {
        ExitPreview(true);
        return BeginMerge();
      }
      return;
    case Stage::Merge:
      if (MergeOver()) EnterIdle();
      return;
  }
}

void MergePipeline::TakeRequest() {
  info.curCell = request.curCell;
  info.articleSprite = request.article;
  info.filters.assign(request.filters.begin(), request.filters.end());
  info.ignoreOverLap = request.ignoreOverLap;
  info.comboIndex = request.combo;
}

// A group that is kept here has merged.
void MergePipeline::EnterIdle() {
  stage = Stage::Idle;
  if (!info.articles.empty()) system.OnMergeSucceed(info);
}

void MergePipeline::EnterFailed() {
  stage = Stage::Failed;
  system.OnMergeFaild(info);
}

void MergePipeline::ExitPreview(bool toMerge) {
  AnnouncePreview(false);
  if (!toMerge) info.articles.clear();
}

// Has to run before Stop, which resets the stage and clears the group that are read here. Before
// the Merge stage the articles have nothing to undo, so only a running preview is ended.
void MergePipeline::Abandon(const TreasureProxy& occupancy) {
  if (stage == Stage::PrepareMerge) AnnouncePreview(false);
  if (stage != Stage::Merge) return;
  for (const int id : info.articles) {
    if (const Ptr<ArticleSprite> article = occupancy.GetArticle(id)) article->UndoMerge(id == info.articleSprite);
  }
}

// Whatever step it was in, the pipeline is idle and empty for the next merge, which must not be paid this one's group.
void MergePipeline::Stop() {
  active = false;
  stage = Stage::Idle;
  gears = MergeGears::None;
  isRetrieval = isConfirmMerge = false;
  info.articles.clear();
}

bool MergePipeline::ToPreMerge(const TreasureProxy& occupancy, bool hasNewMember, bool hasEat) const {
  // The size test precedes the lookup, so the deciding article is dereferenced only once the group
  // is known to be large enough.
  return hasNewMember && !hasEat && Count(info.articles) >= GAME_ARTICLE_MIN_MERGE_NUM &&
         MergeOutput::CanOutput(occupancy.GetArticle(info.mainMergeSprite)->TableID());
}

void MergePipeline::Search(const TreasureProxy& occupancy) {
  stage = Stage::Retrieval;
  const Ptr<NormalArticle> target = occupancy.GetNormalArticle(info.curCell);
  const bool hasEat = target && target->OnCheckReceivingResult(info.curCell, info.articleSprite) == EatResult::HasEaten;
  // The special search needs both the OVERLAP switch and a request that does not opt out of it.
  const auto search = !info.ignoreOverLap && OVERLAP() ? &Elimination::EliminateSpecially : &Elimination::Eliminate;
  info.mainMergeSprite = (elimination.*search)(occupancy, info.curCell, info.articleSprite, info.articles);

  // With filters {7, 8}, a group {7, 8, 9} has 9 as its new member, while {7, 8} has none. An
  // empty group has none either.
  const bool hasNewMember = std::ranges::any_of(info.articles, [&](int id) { return !Contains(info.filters, id); });
  previewRule = ToPreMerge(occupancy, hasNewMember, hasEat);
  // A group with nothing new in it is not even named.
  if (!hasNewMember) info.articles.clear();
  system.onRetrievalMergeResult(previewRule, info.articles);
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
    // The id is copied out, so that no argument refers into a vector which a listener may clear.
    system.onPrepareMergeAction(isShowing, info.articleSprite, int{info.articles[i]});
  }
}

void MergePipeline::BeginMerge() {
  // Set before the listeners are told, so that an Abandon during the call finds the Merge stage
  // and undoes the articles. The duration is counted from here too.
  stage = Stage::Merge;
  lastMergeTime = platform::Clock::Time();
  system.OnMergeMoment(info);
}

void MergePipeline::PlayMerge(const TreasureProxy& occupancy) const {
  const Vec3 position = GlobalGrid::ConvertCellToWorld(info.curCell);
  // Runs on every update of the stage, so a member's Merge is called repeatedly, not once. A
  // member that has vanished is logged and the others go on.
  for (const int id : info.articles) {
    if (const Ptr<ArticleSprite> article = occupancy.GetArticle(id)) {
      article->Merge(info.articleSprite, position);
    } else {
      Logger::LogError(Logger::StrConcat("MergeState [", id, "]article is null!"));
    }
  }
}

bool MergePipeline::MergeOver() const {
  // Tested only on updates after the one that began the merge, so the group is played at least
  // once, however short the duration.
  return platform::Clock::Time() - lastMergeTime >= (DEBUG_MODEL ? MERGE_TIME_PERSISTENT_DEBUG : MERGE_TIME_PERSISTENT);
}

}  // namespace fern
