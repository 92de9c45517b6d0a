/*
 * Takes a merge on the open map from its preview to its output, effects, sounds and counts, and
 * answers a drop that made none. A search result is announced as a preview, and the articles are
 * then drawn to the target or let go again. Once an article merge has played, its group is
 * consumed, leaving chest prices and cells in shared fields that the output reads straight
 * afterwards, so consuming must come first. Creatures take a shorter path of their own, without
 * those fields or a combo. The camera helpers here serve other handlers too, and mostly keep still
 * during a tutorial.
 */
#include <algorithm>
#include <exception>

#include "ads_analytics/messages.h"
#include "ai/messages.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "core/time/scheduler.h"
#include "level/game_level_event.h"
#include "level/level_statistic_proxy.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/camera/camera_controller.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/articles/article_simple_move.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/pipeline/elimination.h"
#include "merge/pipeline/merge_output.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "sprites/article_sprite.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/replace/sprite_replace.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// Caps the combo index for effects, sounds and output. The output is given one more than the
// index, so index 14 becomes 10 here and reaches it as 11.
constexpr int kMaxCombo = 10;
// Both delayed sounds use this one wait, so the combo's repeat and the merge's own sound fall due
// together.
constexpr int64_t kMergeSoundDelay = 150;
// These four are keys handed to Localize, so they must match its entries exactly. The last three
// are filled with the article's name, this one with nothing.
constexpr char kBadGroundRefusesTip[] = "污染地块放不下飘字";
constexpr char kDoesNotMergeTip[] = "物品不能合成飘字";
constexpr char kMergesInThreesTip[] = "物品三个合成飘字";
constexpr char kLetGoOnTopTip[] = "物品放旁边不合成飘字";

bool IsInState(int spriteId, std::string_view state) {
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  // Without a handle proxy a sprite counts as being in no state: a preview is then taken as not
  // yet begun, and a failed article as not about to die.
  return handles && handles->IsSpriteInState(spriteId, state);
}

}  // namespace

void GameLevelEvent::OnRetrievalMergeResultEvent(bool canMerge, std::vector<int> sprids) {
  if (!canMerge) {
    // The empty list tells listeners that no group is in preview any more.
    Notify(MSG_PREPARE_MERGE, std::vector<int>());
    return;
  }
  Notify(MSG_PREPARE_MERGE, sprids);
  // The list has already gone out whole; this pass only reports the first member that is no longer
  // an article on the map.
  for (int id : sprids) {
    if (spriteMgr->GetSprite<NormalArticle>(id)) continue;
    Logger::LogError("预合成中的道具丢失");
    break;
  }
}

void GameLevelEvent::OnPrepareMergeActionEvent(bool action, int target, int current) {
  const Ptr<ArticleSprite> tarSpr = spriteMgr->GetSprite<ArticleSprite>(target);
  const Ptr<ArticleSprite> curSpr = spriteMgr->GetSprite<ArticleSprite>(current);
  if (!tarSpr) {
    Logger::LogError("tarSpr is null");
    return;
  }
  if (!curSpr) {
    Logger::LogError("curSpr is null");
    return;
  }
  // An article already in preview must not get its border and unbinding twice, and one that never
  // entered it has no border to take away. The move itself is asked for again on each call.
  const bool inPreview = IsInState(current, "ActiveMergePreview") || IsInState(current, "BeMergePreview");
  if (action) {
    if (current != target && !inPreview) {
      Notify(MSG_BOTTOM_ADD_BORDER, current, BorderFunctionEnum::PreMerge, true, false, false, false);
      Notify(MSG_ARTICLE_UNBIND, current, GameConstants::ARTICLE_UNBIND_FUNCTION_DIC_IN_PREPARE_MERGE, {});
    }
    // A target still on its way is met where it is going, not where it is now, or the others would
    // gather at a place it has left.
    const Vec3 point = tarSpr->ArticleMove() ? tarSpr->ArticleMove()->GetMoveTarget() : tarSpr->Position();
    curSpr->PrepareMerge(target, point);
  } else {
    if (current != target && inPreview) Notify(MSG_BOTTOM_REMOVE_BORDER, current);
    // The flag tells the article whether it is the target itself.
    curSpr->UndoPrepareMerge(current == target);
  }
}

void GameLevelEvent::OnMergeMomentEvent(Cell cell, int, int, int comboIndex, int mainArticleID) {
  const Ptr<ArticleSprite> main = spriteMgr->GetSprite<ArticleSprite>(mainArticleID);
  if (!main) return;
  const int combo = std::min(comboIndex, kMaxCombo);
  Vec3 position = GlobalGrid::ConvertCellToWorld(cell);
  MaybeText effect;
  // Below 1 there is no combo and the article's own merge effect plays. From 1 on the row of
  // table_combo_show is the index itself, so 3 reads row 3 and 12 reads row 10.
  if (combo < 1) {
    effect = TableDatas::GetDataMerge(main->TableID(), "MergeEffect");
  } else {
    effect = TableDatas::GetData("table_combo_show", combo, "ContinuousEffect");
    // A combo row without an effect shows nothing at all; the merge's own effect does not take its
    // place.
    if (effect.value_or("").empty()) return;
    position += Vec3(0, 0.5f, 0);
  }
  EffectManager::GetInstance().AddToWorld(effect, position);
}

// A merge of articles has played: its group is consumed, its sounds play, and its output is rolled and placed.
void GameLevelEvent::OnMergeEvent(Cell cell, std::vector<int> articles, int triggerArticleID, int comboIndex,
                                  int mergeID, int sourceArticleID) {
  // Trigger and source are both looked up before any article is touched, so a merge that lacks
  // either leaves its group as it was.
  const Ptr<NormalArticle> trigger = spriteMgr->GetSprite<NormalArticle>(triggerArticleID);
  if (!trigger) {
    Logger::LogError("出错：找不到合成触发物");
    return;
  }
  if (trigger->mergeWildcard) Notify(MSG_TASK_NOTIFYTASK_WILDCARD, trigger->Record()->ID);
  const Ptr<NormalArticle> source = spriteMgr->GetSprite<NormalArticle>(sourceArticleID);
  if (!source) {
    Logger::LogError("出错：找不到原合成物");
    return;
  }
  for (int id : articles) {
    // Every member is told of the merge before ConsumeGroup lets the first one die.
    if (const Ptr<NormalArticle> article = spriteMgr->GetSprite<NormalArticle>(id)) article->Merge();
  }
  spriteReplace->ReplaceWaitMerge(cell, articles, sourceArticleID);

  // Kept outside the try because CountMerge needs it afterwards. If an exception comes before the
  // cap, the raw index is used, which gives the same answer there, since only being above 1
  // matters.
  int combo = comboIndex;
  try {
    // The source can be one of the group, so its ID and size are read before the group is
    // consumed.
    const int articleID = source->Record()->ID;
    const bool is1x1 = source->size == Cell(1, 1);
    const ConsumedGroup group = ConsumeGroup(cell, articles, triggerArticleID);
    combo = std::min(comboIndex, kMaxCombo);
    PlayMergeSounds(articleID, combo);
    // ConsumeGroup has just filled _treasureList and _mergeCells for this call. The index counts
    // from 0, so a merge outside a combo is passed as 1.
    mergeOutput->Output(mergeID, cell, group.articleCount, group.infectedCount, group.seriousCount, articleID,
                        combo + 1, _treasureList, is1x1, _mergeCells);
    spriteReplace->ReplaceEndMerge();
    treasureMediator->CheckMap();
    // This reports the members that were found, while CountMerge below takes the length of the
    // list: of five IDs with one lost, it says 4 and the statistics 5.
    MergeBI(articleID, group.articleCount);
  } catch (const std::exception& error) {
    Logger::LogError(Logger::StrConcat("合并异常:", error.what()));
  }
  // Outside the try, so the merge is counted and the waiting tutorial told even when the output
  // threw.
  CountMerge(static_cast<int>(articles.size()), combo);
}

// Cures the ground under every member, gives back those that the count rule returns, and lets the others die. Their
// chest prices and cells are kept for the output.
GameLevelEvent::ConsumedGroup GameLevelEvent::ConsumeGroup(Cell cell, const std::vector<int>& articles,
                                                           int triggerArticleID) {
  ConsumedGroup group;
  // Both lists are fields that still hold the last merge, whose prices and cells would otherwise
  // be added to this one.
  _treasureList.clear();
  _mergeCells.clear();
  // The merge's own cell comes first and stands in for the trigger's, which is skipped below.
  _mergeCells.push_back(cell);
  int returnCount = MergeOutput::GetReturnCount(static_cast<int>(articles.size()));
  for (int id : articles) {
    const Ptr<NormalArticle> article = spriteMgr->GetSprite<NormalArticle>(id);
    if (!article) {
      Logger::LogError("合成时某个物品不存在!");
      continue;
    }
    // The price is noted for every member found, those given back included.
    _treasureList.push_back(article->ArticleData().treasureCost);
    if (id != triggerArticleID) _mergeCells.push_back(article->Coordinate());
    ++group.articleCount;
    // Both states are counted before the cure is sent out, as the cure may change them. They are
    // read at the article's coordinate only, while the cure covers its whole bound.
    if (treasureMediator->isInfected(article->Coordinate())) ++group.infectedCount;
    if (treasureMediator->IsCellState(article->Coordinate(), CellState::Serious)) ++group.seriousCount;
    const RectInt bound = article->Bound();
    // The far edge is left out: x 3 with width 2 cures columns 3 and 4.
    for (int y = bound.y; y < bound.y + bound.height; ++y) {
      for (int x = bound.x; x < bound.x + bound.width; ++x) Notify(MSG_CELL_DO_CURE, Cell(x, y));
    }
    if (id != triggerArticleID) {
      Notify(MSG_BOTTOM_REMOVE_BORDER, id);
      // The earliest members in the list are given back, never the trigger. With one to return
      // from 7, 8 and 9 and 7 as the trigger, 8 is kept while 7 and 9 die.
      if (returnCount > 0) {
        article->UndoMerge(false);
        --returnCount;
        continue;
      }
    }
    article->Dying();
  }
  return group;
}

// A combo's sound at once and again a moment later, then the merge's own sound after the same moment.
void GameLevelEvent::PlayMergeSounds(int articleID, int combo) {
  const std::string comboSound(TableDatas::GetDataArticle(articleID, "ComboSound").value_or(""));
  if (combo >= 1 && !comboSound.empty()) {
    // The name is captured by value, because the local string is gone by the time the timer fires.
    Scheduler::GetInstance().Schedule(kMergeSoundDelay, {this, [this, comboSound] { PlayMergeSound(comboSound); }},
                                      false);
    SoundManager::GetInstance().PlayOneshotSound(comboSound);
  }
  const std::string mergeSound(TableDatas::GetDataMerge(articleID, "SoundMerge").value_or(""));
  Scheduler::GetInstance().Schedule(kMergeSoundDelay, {this, [this, mergeSound] { PlayMergeSound(mergeSound); }},
                                    false);
}

// The player's and the map's merge counts, and the tutorial that waits for a merge.
void GameLevelEvent::CountMerge(int count, int combo) {
  // A combo counts from index 2: index 1 already has its own effect and sound but is entered as an
  // ordinary merge.
  if (const Ptr<StatisticProxy> statistics = PlayerHelper::statistics()) statistics->OnArticleMerage(count, combo > 1);
  if (const Ptr<LevelStatisticProxy> statistics = PlayerHelper::levelStatistics()) {
    statistics->OnArticleMerge(levelId, count, combo > 1);
  }
  Notify(MSG_TUTORIAL_WAIT_MERGE);
}

// Creatures merge where the first of them stands.
void GameLevelEvent::OnMergeEvent(std::vector<int> spritesID, bool needFocus) {
  const Ptr<BaseSprite> first = spritesID.empty() ? nullptr : spriteMgr->GetSprite(spritesID.front());
  if (!first) {
    Logger::LogError("UI进行合成时，没有相关精灵");
    return;
  }
  // Taken before any creature dies, since the output is placed on this cell.
  const Cell cell = first->Coordinate();
  if (needFocus) OnNeedFocusSprite(first->SpriteID(), true, false);
  for (int id : spritesID) {
    if (const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(id)) sprite->Dying();
    // Sent even for an ID whose sprite is gone, so that no border is left behind.
    Notify(MSG_BOTTOM_REMOVE_BORDER, id);
  }
  const int tableId = first->TableID();
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetDataMerge(tableId, "SoundMerge"));
  EffectManager::GetInstance().AddToWorld(TableDatas::GetDataMerge(tableId, "MergeEffect"), first->Position());
  // Counts the IDs handed in, whether or not each still had a sprite.
  const int count = static_cast<int>(spritesID.size());
  mergeOutput->Output(cell, count, tableId, 1);
  if (const Ptr<StatisticProxy> statistics = PlayerHelper::statistics()) statistics->OnCreatureMerge(count);
  if (const Ptr<LevelStatisticProxy> statistics = PlayerHelper::levelStatistics()) {
    statistics->OnCreatureMerge(levelId, count);
  }
}

void GameLevelEvent::MergeBI(int id, int count) {
  Notify(MSG_BI_EVENT, "article_merge", {{"mergenumber", ToText(count)}, {"articleid", ToText(id)}});
}

void GameLevelEvent::PlayMergeSound(std::string name) { SoundManager::GetInstance().PlayOneshotSound(name); }

void GameLevelEvent::OnNeedFocusSprite(int spriteID, bool changeSize, bool isTutorial) {
  // While a tutorial runs only its own requests move the camera, so that nothing else pulls the
  // view from what it shows.
  if (Tutorial::GetInstance().InTutorial() && !isTutorial) return;
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(spriteID);
  if (!sprite || !cameraController) return;
  cameraController->FocusOn(sprite->Position(), changeSize);
  // Framing follows the focus move, so that the sprite also comes clear of the interface. The
  // position is passed for use when the sprite has nothing drawn.
  FrameFocused(spriteID, Vec2(sprite->Position()));
}

// Unlike OnNeedFocusSprite this makes no focus move of its own and has no exception for the
// tutorial's requests.
void GameLevelEvent::OnNeedFrameSprite(int spriteID, int beside) {
  if (Tutorial::GetInstance().InTutorial()) return;
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(spriteID);
  if (sprite && cameraController) FrameFocused(spriteID, Vec2(sprite->Position()), beside, FrameWay::BehindWindows);
}

void GameLevelEvent::OnArticleMergeDone() {}

// Let go on free ground beside two or more like it that touch, the article would merge with them but for the rule that
// a merge takes a drop onto one of them, which holds wherever polluted ground does not lift it.
bool GameLevelEvent::LetGoBesideAGroup(Cell cell, int articleId) const {
  if (CanIgnoreOverlap() || !GameConstants::OVERLAP()) return false;
  Elimination search;
  std::vector<int> group;
  search.Eliminate(*treasureMediator, cell, articleId, group);
  // The article itself is one of the three, so two others like it are enough.
  return group.size() >= 3;
}

void GameLevelEvent::OnMergeFailEvent(Cell cell, int articleId, int) {
  const Ptr<ArticleSprite> article = treasureMediator->GetArticle(articleId);
  if (!article) return;
  Logger::Log(Logger::StrConcat("合成失败，目标位置[", cell, "]"));
  Logger::Log(Logger::StrConcat("合成检测失败，不构成合成条件[", articleId, "]"));
  // Let go on one like it, the player meant to merge them, and is told why nothing came of it: an article that never
  // merges says so, as its details do; one that merges says what a merge takes, for two alike do not make one.
  const auto* normal = dynamic_cast<const NormalArticle*>(article.Get());
  const Ptr<NormalArticle> under = treasureMediator->GetNormalArticle(cell);
  // The cell may already hold the dropped article itself, which must not count as one like it.
  const bool likeOneUnder = under && under != article && under->TableID() == article->TableID();
  const std::string name = Localize(TableDatas::GetData("table_article", article->TableID(), "Namekey").value_or(""));
  // Only normal articles get a tip. One dropped on something of another kind gets neither this nor
  // the next, which needs the cell to be empty.
  if (normal && likeOneUnder) {
    UICommonTools::GetInstance().ShowCommonTips(
        Localize(normal->CanMergeInConfig() ? kMergesInThreesTip : kDoesNotMergeTip, name));
  } else if (normal && !under && LetGoBesideAGroup(cell, articleId)) {
    UICommonTools::GetInstance().ShowCommonTips(Localize(kLetGoOnTopTip, name));
  }
  // An article about to die is not sent to a place on the map.
  if (!IsInState(articleId, "AboutofDead")) Notify(MSG_REPLACE_SPRITE, articleId, cell);
  // Bad ground takes nothing put down on it: when that is what sent the article back, the player is told, and how the
  // ground heals.
  if (article->MonitorDead() || article->Coordinate() == cell) return;
  // The whole footprint at the target is tested, not just the one cell, since an article larger
  // than a cell can be refused for any part of it.
  const CellState ground = treasureMediator->GetCellBoundState(RectInt::At(cell, article->size));
  if (ground == CellState::Infected || ground == CellState::Serious) {
    // This is apart from the merge tips above, so one drop can show both.
    UICommonTools::GetInstance().ShowCommonTips(Localize(kBadGroundRefusesTip));
  }
}

}  // namespace fern
