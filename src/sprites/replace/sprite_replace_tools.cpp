#include "sprites/replace/sprite_replace_tools.h"

#include <utility>

#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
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
  const std::optional<Cell> found =
      MapRollSearch::SearchEmpty(*treasure, kRingCount, RectInt::At(coordinate, article.size), article.size);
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
