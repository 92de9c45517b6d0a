/*
 * Finds cells by trying a block's own cells first and then the rings round it, with a test that
 * each search supplies. The searches for free ground, for an article and for a healthy cell differ
 * only in that test. The check before a move instead gathers cells into a pool and takes room out
 * of it, and the cluster search groups the articles of a kind and rolls one ring round each
 * member. All of them only read the map; placing or moving anything is left to the caller.
 */
#include "map/search/roll_search.h"

#include <algorithm>
#include <numeric>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/game_server.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"
#include "map/search/rings.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

const Cell kOneCell(1, 1);

Generator<Cell> Around(const TreasureProxy& map, int ringCount, RectInt block, Cell size) {
  return RollingRings(block, size, std::min(ringCount, map.GetMaxRingCount(block.Min())));
}

template <class Test>
std::optional<Cell> FirstPassing(const TreasureProxy& map, int ringCount, RectInt block, Cell size, Test passes) {
  for (const Cell anchor : block) {
    if (passes(anchor)) return anchor;
  }
  for (const Cell anchor : Around(map, ringCount, block, size)) {
    if (passes(anchor)) return anchor;
  }
  return std::nullopt;
}

// Takes the first footprint that lies wholly in the pool out of it.
bool TakeRoom(OrderedSet<Cell>& pool, Cell size) {
  // The pool's order decides which room is taken, and an anchor must itself be in the pool. When
  // nothing fits, the pool is left as it was.
  const auto fit = std::ranges::find_if(pool, [&](Cell anchor) {
    for (const Cell cell : RectInt::At(anchor, size)) {
      if (!pool.Contains(cell)) return false;
    }
    return true;
  });
  if (fit == pool.end()) return false;
  for (const Cell cell : RectInt::At(*fit, size)) pool.Remove(cell);
  return true;
}

// Only the first one's size counts.
bool IsConnected(RectInt a, RectInt b) { return std::abs(a.x - b.x) <= a.width && std::abs(a.y - b.y) <= a.height; }

// Of two groups of one size, the one with the lower label wins.
std::vector<RectInt> GetLargestConnectedComponent(const std::vector<RectInt>& articles) {
  std::vector<size_t> labels(articles.size());
  std::iota(labels.begin(), labels.end(), 0);
  for (size_t i = 0; i < articles.size(); ++i) {
    for (size_t j = i + 1; j < articles.size(); ++j) {
      // Both labels are copied because replace takes its values by reference and would otherwise
      // read an entry that it is changing. The surviving label need not be the group's lowest
      // index: if 0 and 1 both touch 2 but not each other, the labels go from 0, 1, 2 to 0, 1, 0
      // and then to 1, 1, 1.
      const size_t kept = labels[i];
      const size_t merged = labels[j];
      if (kept != merged && IsConnected(articles[i], articles[j])) std::ranges::replace(labels, merged, kept);
    }
  }

  std::vector<int> members(articles.size());
  for (const size_t label : labels) ++members[label];
  // With no articles this gives 0 and the group below stays empty.
  const size_t best = std::ranges::max_element(members) - members.begin();
  std::vector<RectInt> group;
  for (size_t i = 0; i < articles.size(); ++i) {
    if (labels[i] == best) group.push_back(articles[i]);
  }
  return group;
}

}  // namespace

std::optional<Cell> MapRollSearch::SearchEmpty(const TreasureProxy& map, int ringCount, RectInt block, Cell size) {
  return FirstPassing(map, ringCount, block, size, [&](Cell anchor) { return map.IsEmpty(RectInt::At(anchor, size)); });
}

std::optional<Cell> MapRollSearch::SearchEmptyInSight(const TreasureProxy& map, int ringCount, RectInt block, Cell size,
                                                      const PlaceSight* sight) {
  // The block is the pick's start, so a free anchor inside it ends the walk whether it is seen or
  // not. No origin is given, so the pick's limits by ring do not apply here, and ringCount and the
  // map bound the walk.
  SightedPick pick(sight, size, block);
  const auto passes = [&](Cell anchor) { return pick.Take(anchor, map.IsEmpty(RectInt::At(anchor, size))); };
  // The result is dropped on purpose: a walk that finds no open place returns nothing, while the
  // pick may still hold a seen or merely free one.
  FirstPassing(map, ringCount, block, size, passes);
  return pick.Answer();
}

std::optional<Cell> MapRollSearch::SearchArticle(const TreasureProxy& map, int ringCount, Cell origin, int tableId) {
  return FirstPassing(map, ringCount, RectInt::At(origin, kOneCell), kOneCell, [&](Cell cell) {
    const Ptr<NormalArticle> article = map.GetNormalArticle(cell);
    return article && article->TableID() == tableId;
  });
}

std::optional<Cell> MapRoolSearchNormalCell::SearchNormalCell(const TreasureProxy& map, int ringCount, Cell origin) {
  return FirstPassing(map, ringCount, RectInt::At(origin, kOneCell), kOneCell,
                      [&](Cell cell) { return map.IsCellState(cell, CellState::Normal); });
}

bool MapRollSearchEmptyCell::SearchEmptyCheck(const TreasureProxy& map, int draggedId, int ringCount, RectInt source,
                                              RectInt target) {
  // The cells that the move would vacate come first, then those that are free already.
  OrderedSet<Cell> pool;
  for (const Cell cell : source) {
    // Distance is measured from the target's lowest cell. With ringCount 1 and a target at (5, 5),
    // the source cell (6, 4) is near and (7, 5) is not.
    const bool near = std::abs(cell.x - target.x) <= ringCount && std::abs(cell.y - target.y) <= ringCount;
    if (near && !target.Contains(cell)) pool.Add(cell);
  }
  OrderedMap<int, Cell> displaced;
  for (const Cell cell : target) {
    const Ptr<NormalArticle> article = map.GetNormalArticle(cell);
    // An article that covers several target cells is met several times; TryAdd lets it through
    // once, so it asks for room once. Whatever it covers outside the target is vacated with it and
    // joins the pool.
    if (!article || article->SpriteID() == draggedId || !displaced.TryAdd(article->SpriteID(), article->size)) continue;
    for (const Cell covered : article->Bound()) {
      if (!target.Contains(covered)) pool.Add(covered);
    }
  }
  for (const Cell cell : Around(map, ringCount, target, kOneCell)) {
    if (map.IsEmpty(cell)) pool.Add(cell);
  }
  for (const Cell cell : source) {
    if (map.IsEmpty(cell)) pool.Add(cell);
  }

  const std::vector<Cell> sizes = displaced.Values();
  // Room is taken from the last article found to the first, and cells once taken are gone for the
  // next. With nothing displaced the answer is true.
  return std::all_of(sizes.rbegin(), sizes.rend(), [&](Cell size) { return TakeRoom(pool, size); });
}

std::optional<Cell> ClusterSearch::Search(const TreasureProxy& map, int tableId, Cell size) {
  return SearchInSight(map, tableId, size, nullptr);
}

std::optional<Cell> ClusterSearch::SearchInSight(const TreasureProxy& map, int tableId, Cell size,
                                                 const PlaceSight* sight) {
  std::vector<RectInt> articles;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(tableId)) {
    articles.push_back(article->Bound());
  }
  std::optional<Cell> first;
  for (const RectInt member : GetLargestConnectedComponent(articles)) {
    const std::optional<Cell> place = MapRollSearch::SearchEmptyInSight(map, 1, member, size, sight);
    if (!place) continue;
    // The roll may fall back on a place out of sight, so its answer is tested again before the
    // other members are passed over. The first such fallback is kept in case no member offers a
    // seen place.
    if (!sight || sight->Sees(RectInt::At(*place, size))) return place;
    if (!first) first = place;
  }
  return first;
}

}  // namespace fern
