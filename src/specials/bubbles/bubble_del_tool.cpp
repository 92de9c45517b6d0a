/*
 * Thins out a map's saved bubbles in one pass: each eligible bubble first has its own items capped
 * and stripped of repeats, and is then compared by key with those already kept. The order matters,
 * since capping can make two bubbles equal.
 */
#include "specials/bubbles/bubble_del_tool.h"

#include <algorithm>
#include <set>
#include <utility>

#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"

namespace fern {
namespace {

constexpr int kMostOfOneItem = 10;

}  // namespace

void BubbleDelTool::RemoveExcess(SpriteArchiveData& sprites) {
  auto& bubbles = sprites.BubbleDataList;
  std::set<Key> seen;
  // Going backwards, an erase shifts only entries already visited, so the indexes still to come
  // stay right.
  for (auto at = bubbles.size(); at-- > 0;) {
    BubbleSpriteData& bubble = *bubbles[at];
    if (!EnableDel(bubble)) continue;
    BubbleDelRepeatItem(bubble);
    // The numbers are compared as they are: joined into one text, (1, 2, 1) and (1, 3, 1) would read as (1, 2113, 1).
    if (!seen.insert(KeyOf(bubble)).second) bubbles.erase(bubbles.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

bool BubbleDelTool::EnableDel(const BubbleSpriteData& bubble) { return bubble.Normal && bubble.DropId < 1; }

void BubbleDelTool::BubbleDelRepeatItem(BubbleSpriteData& bubble) {
  auto& items = bubble.ItemDataList;
  std::set<std::pair<int, int>> articles;     // (table id, count)
  std::set<std::pair<int64_t, int>> figures;  // (kind, count)
  for (auto at = items.size(); at-- > 0;) {
    BubbleItemData& item = *items[at];
    // The cap applies before the comparison: 15 and 12 of one article both become 10, and one of
    // them goes.
    item.ProductCount = std::min(item.ProductCount, kMostOfOneItem);
    bool repeated = false;
    if (item.ArticleId >= 1) {
      repeated = !articles.emplace(item.ArticleId, item.ProductCount).second;
    } else if (item.ItemType > 0) {
      repeated = !figures.emplace(item.ItemType, item.ProductCount).second;
    }
    if (repeated) items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// Order counts, so the same items listed differently give different keys; bubbles without items
// share the empty key.
BubbleDelTool::Key BubbleDelTool::KeyOf(const BubbleSpriteData& bubble) {
  Key key;
  for (const Ptr<BubbleItemData>& item : bubble.ItemDataList) {
    key.emplace_back(item->ItemType, item->ArticleId, item->ProductCount);
  }
  return key;
}

}  // namespace fern
