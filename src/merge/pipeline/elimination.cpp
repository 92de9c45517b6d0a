/*
 * Collects the sprites that would merge if the dragged article were dropped at a cell, by a
 * depth-first flood fill over the map. Eliminate checks the dragged article and the cell, picks
 * the reference that the others must match, and lets Spread fill the caller's list;
 * EliminateSpecially runs it and then empties the list when the drop does not count. A sprite id
 * comes back in each case, so an empty list is what tells the caller that there is no group.
 */
#include "merge/pipeline/elimination.h"

#include <algorithm>

#include "base/lists.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"

namespace fern {
namespace {

// This order fixes the order in which a fill finds its members, and so which of them come early in
// the list.
const Cell kNeighbors[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};

// The reference itself neither joins its group nor bridges two parts of it.
bool IsConditionSatisfy(const Ptr<NormalArticle>& article, const NormalArticle& reference) {
  return article && article != &reference && article->TableID() == reference.TableID() &&
         article->TableData().EnableMove && article->EnableMerge();
}

bool IsInfected(const TreasureProxy& occupancy, int spriteId) {
  for (const Cell cell : occupancy.GetArticle(spriteId)->Bound()) {
    if (occupancy.IsCellState(cell, CellState::Infected) || occupancy.IsCellState(cell, CellState::Serious))
      return true;
  }
  return false;
}

void Join(std::vector<int>& candidates, int spriteId) {
  if (!Contains(candidates, spriteId)) candidates.push_back(spriteId);
}

}  // namespace

int Elimination::Eliminate(const TreasureProxy& occupancy, Cell origin, int droppedArticleId,
                           std::vector<int>& candidates) {
  candidates.clear();
  visited.clear();
  const auto dragged = occupancy.GetArticle(droppedArticleId).As<NormalArticle>();
  if (!dragged || !occupancy.IsBoundState(origin, CellState::Normal) || !dragged->EnableMerge())
    return droppedArticleId;
  candidates.push_back(droppedArticleId);

  const Ptr<NormalArticle> target = occupancy.GetNormalArticle(origin);
  if (target && !target->TableData().EnableMove) return droppedArticleId;
  if (dragged->mergeWildcard) {
    // A target that is busy merging would be paid for twice.
    if (!target || target->mergeWildcard || target->isInWildChain || !target->EnableMerge()) return droppedArticleId;
    candidates.push_back(target->SpriteID());
  } else if (IsConditionSatisfy(target, *dragged)) {
    candidates.push_back(target->SpriteID());
  }

  // Under a wildcard the group takes its kind from the target. The fill skips the reference, so
  // the target had to be put into the list above.
  const NormalArticle& reference = dragged->mergeWildcard ? *target : *dragged;
  for (const Cell cell : RectInt::At(origin, dragged->size)) Spread(occupancy, cell, reference, candidates);
  return reference.SpriteID();
}

int Elimination::EliminateSpecially(const TreasureProxy& occupancy, Cell origin, int droppedArticleId,
                                    std::vector<int>& candidates) {
  const int mainSpriteId = Eliminate(occupancy, origin, droppedArticleId, candidates);
  if (candidates.empty()) return mainSpriteId;

  const Ptr<ArticleSprite> dragged = occupancy.GetArticle(droppedArticleId);
  const Ptr<NormalArticle> target = occupancy.GetNormalArticle(origin);
  const bool overlaps = target && target->SpriteID() != droppedArticleId &&
                        (target->TableID() == dragged->TableID() || (dragged->mergeWildcard && !target->isInWildChain));
  // Beside its own kind on unpolluted ground the list is emptied, even with three members in it; a
  // single polluted cell under one member keeps it.
  if (!overlaps && std::ranges::none_of(candidates, [&](int id) { return IsInfected(occupancy, id); }))
    candidates.clear();
  return mainSpriteId;
}

void Elimination::Spread(const TreasureProxy& occupancy, Cell from, const NormalArticle& reference,
                         std::vector<int>& candidates) {
  visited.push_back(from);
  for (const Cell offset : kNeighbors) {
    const Cell cell = from + offset;
    if (!occupancy.GetModel(cell) || Contains(visited, cell)) continue;
    const Ptr<NormalArticle> article = occupancy.GetNormalArticle(cell);
    // A cell that fails here is not marked, so it may be tested again from another side. A wide
    // article is entered once for each of its cells that the fill reaches, and Join keeps its id
    // single.
    if (!IsConditionSatisfy(article, reference)) continue;
    Join(candidates, article->SpriteID());
    Spread(occupancy, cell, reference, candidates);
  }
}

}  // namespace fern
