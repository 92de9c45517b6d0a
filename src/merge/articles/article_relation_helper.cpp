/*
 * Looks up two articles by sprite id and compares their cells; an id that finds no article is
 * logged and counts as not adjacent.
 */
#include "merge/articles/article_relation_helper.h"

#include "base/format.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "platform/app/log.h"
#include "sprites/sprite_proxy.h"

namespace fern {

bool ArticleRelationHelper::IsAdjacent(int sprId1, int sprId2) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  const auto first = sprites.GetSprite<NormalArticle>(sprId1);
  const auto second = sprites.GetSprite<NormalArticle>(sprId2);
  if (!first || !second) {
    platform::Log::Error(Format("Can Not Find Article {0} or {1}", sprId1, sprId2));
    return false;
  }
  const Cell gap = glm::abs(first->Coordinate() - second->Coordinate());
  // Only one step along one axis adds up to 1: a corner gives 1 + 1, and the same cell gives 0.
  return gap.x + gap.y == 1;
}

}  // namespace fern
