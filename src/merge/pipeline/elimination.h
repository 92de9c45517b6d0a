#pragma once

#include <vector>

#include "base/geometry.h"

namespace fern {

class NormalArticle;
class TreasureProxy;

// Finds the articles that a dragged one would merge with: a flood fill from the cells that it would cover. It runs on
// every move of the finger, and allocates nothing once its lists have grown.
class Elimination {
 public:
  // Both refill `candidates`, the dragged article first, and give the sprite that decides what the group is: the
  // dragged one, or the one under a wildcard. The order matters, because the first ones are those handed back.
  int Eliminate(const TreasureProxy& occupancy, Cell origin, int droppedArticleId, std::vector<int>& candidates);
  // Counts a group only when the article is dropped onto one of its members, or when it reaches into polluted ground.
  int EliminateSpecially(const TreasureProxy& occupancy, Cell origin, int droppedArticleId,
                         std::vector<int>& candidates);

 private:
  void Spread(const TreasureProxy& occupancy, Cell from, const NormalArticle& reference, std::vector<int>& candidates);

  std::vector<Cell> visited;
};

}  // namespace fern
