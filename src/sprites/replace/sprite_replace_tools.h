#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class ArticleSprite;
class NormalArticle;
class TreasureProxy;

// Lifts articles out of the way and puts them down again nearby. One that finds no room is never lost: it becomes a
// bubble.
class SpriteReplaceTools {
 public:
  explicit SpriteReplaceTools(const Ptr<TreasureProxy>& occupancy) : treasure(occupancy) {}

  static bool ArticleEnableReplace(const Ptr<NormalArticle>& article);

  // Lifting: whatever may be replaced on a block of cells, or one article.
  void GetHangUpSprite(RectInt bound);
  void HangUpSprite(int spriteId);
  // Forgets an article without putting it down.
  void RemoveHangUpSprite(int spriteId);
  // Puts each lifted article down near its own cell, or failing that near the clear area.
  void PutDownHangUpSprite(RectInt clearAreaBound = {});

  // Whether everything on the target would find room if the dragged article moved there from the source.
  bool SearchEmptyCheck(int dragSpriteId, RectInt sourceBound, RectInt target) const;
  // Moves the article to the free cells nearest to one.
  bool TryPlace(ArticleSprite& article, Cell coordinate) const;
  static void MoveTo(ArticleSprite& article, Cell coordinate);
  static void DropBubble(ArticleSprite& article);

 private:
  bool TryPlaceNear(ArticleSprite& article, RectInt area) const;

  Ptr<TreasureProxy> treasure;
  std::vector<int> hangUpSpriteList;
};

}  // namespace fern
