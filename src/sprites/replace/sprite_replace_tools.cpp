#include "sprites/replace/sprite_replace_tools.h"

#include <utility>

#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"
#include "map/search/roll_search.h"
#include "merge/normal_article.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// How far from its place a displaced article may end up.
constexpr int kRingCount = 5;

Ptr<NormalArticle> FindArticle(int spriteId) {
  return GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(spriteId);
}

// An article pushed aside goes to the nearest free place where the player sees it whole: on the screen, clear of the
// clouds' pictures, of the buttons and of the bubbles; failing that, to the nearest free place that no cloud over a
// locked cell reaches over, which a pan brings out; under the clouds only when every free place in reach lies there.
// What stands in front of the place is not looked at: the press finds an article where its picture shows.
class WhereThePlayerFindsIt : public PlaceSight {
 public:
  explicit WhereThePlayerFindsIt(const PlaceSight& sight) : sight(sight) {}
  bool Sees(RectInt footprint) const override { return sight.Sees(footprint); }
  bool SeesDrawn(const Rect& drawn) const override { return sight.SeesDrawn(drawn); }
  RectInt Reach() const override { return sight.Reach(); }
  bool ClearOfTheClouds(RectInt footprint) const override { return sight.ClearOfTheClouds(footprint); }

 private:
  const PlaceSight& sight;
};

}  // namespace

// A customer is never pushed aside: it stays where the player can reach it and its mark, and only the player moves it.
bool SpriteReplaceTools::ArticleEnableReplace(const Ptr<NormalArticle>& article) {
  return article && article->IsValidHandle(GameConstants::ARTICLE_BE_REPLACE) && article->CanDrag() &&
         !(article->ArticleFunction & GameConstants::ARTICLE_FUNCTION_SPINE_ORDER);
}

void SpriteReplaceTools::GetHangUpSprite(RectInt bound) {
  for (const Cell cell : bound) {
    if (const std::optional<int> occupant = treasure->TryGetNormalId(cell)) HangUpSprite(*occupant);
  }
}

void SpriteReplaceTools::HangUpSprite(int spriteId) {
  if (!ArticleEnableReplace(FindArticle(spriteId))) return;
  if (!GameServer::GetInstance().hungUpProxy->IsHungUp(spriteId)) treasure->RemoveSprite(spriteId);
  if (!Contains(hangUpSpriteList, spriteId)) hangUpSpriteList.push_back(spriteId);
}

void SpriteReplaceTools::RemoveHangUpSprite(int spriteId) { RemoveFirst(hangUpSpriteList, spriteId); }

void SpriteReplaceTools::PutDownHangUpSprite(RectInt clearAreaBound) {
  const std::vector<int> lifted = std::exchange(hangUpSpriteList, {});
  for (auto spriteId = lifted.rbegin(); spriteId != lifted.rend(); ++spriteId) {
    const Ptr<NormalArticle> article = FindArticle(*spriteId);
    if (!article || article->IsInState(GameConstants::ARTICLE_ABOUTOF_DEAD)) continue;
    if (!TryPlace(*article, article->Coordinate()) && !TryPlaceNear(*article, clearAreaBound)) DropBubble(*article);
  }
}

bool SpriteReplaceTools::SearchEmptyCheck(int dragSpriteId, RectInt sourceBound, RectInt target) const {
  return MapRollSearchEmptyCell::SearchEmptyCheck(*treasure, dragSpriteId, kRingCount, sourceBound, target);
}

bool SpriteReplaceTools::TryPlace(ArticleSprite& article, Cell coordinate) const {
  const RectInt origin = RectInt::At(coordinate, article.size);
  std::optional<Cell> found;
  if (const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current()) {
    const WhereThePlayerFindsIt findable(*sight);
    found = MapRollSearch::SearchEmptyInSight(*treasure, kRingCount, origin, article.size, &findable);
  } else {
    found = MapRollSearch::SearchEmpty(*treasure, kRingCount, origin, article.size);
  }
  if (!found) return false;
  Notify(MSG_SPRITE_BE_REPLACE, article.SpriteID(), article.Coordinate(), *found);
  MoveTo(article, *found);
  return true;
}

bool SpriteReplaceTools::TryPlaceNear(ArticleSprite& article, RectInt area) const {
  for (const Cell cell : area) {
    if (TryPlace(article, cell)) return true;
  }
  return false;
}

void SpriteReplaceTools::MoveTo(ArticleSprite& article, Cell coordinate) {
  article.MoveTo(GlobalGrid::ConvertCellToWorld(coordinate));
  Notify(MSG_SPRITE_PUT_DOWN_CELL, article.SpriteID(), coordinate);
}

void SpriteReplaceTools::DropBubble(ArticleSprite& article) {
  article.Dying();
  Notify(MSG_MAP_NORMALARTICLE_TO_BUBBLE, article.Record(), article.Position());
}

}  // namespace fern
