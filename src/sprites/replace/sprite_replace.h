#pragma once

#include <span>

#include "sprites/replace/sprite_replace_tools.h"

namespace fern {

// Makes room on one map: for an article that is dropped on others, and for what a merge yields.
class SpriteReplace : public Object {
 public:
  explicit SpriteReplace(const Ptr<TreasureProxy>& occupancy)
      : treasure(occupancy), dropTools(occupancy), mergeTools(occupancy) {}

  // An article that cannot have the cell goes back to its own, and without that into a bubble.
  void ReplaceToPosition(ArticleSprite& dragArticle, Cell toCoordinate);
  // Puts back an article that another would not take in.
  void ReplaceEatFail(ArticleSprite& dragArticle);

  // Lifts the merged articles and whatever stands where their leader's result will; then puts the survivors down.
  void ReplaceWaitMerge(Cell cell, std::span<const int> articles, int articleId);
  void ReplaceEndMerge() { mergeTools.PutDownHangUpSprite(); }

 private:
  bool ToPosition(ArticleSprite& dragArticle, Cell coordinate, RectInt clearAreaBound);
  bool CanClear(const ArticleSprite& dragArticle, RectInt target) const;

  Ptr<TreasureProxy> treasure;
  // Apart, so that a drop during a merge does not put the merge's articles down.
  SpriteReplaceTools dropTools;
  SpriteReplaceTools mergeTools;
};

}  // namespace fern
