/*
 * Moves an article in fixed steps: check the ground, lift what stands at the source, test for
 * room, lift the target, move, and put the displaced down. A drop tries the wanted cell first,
 * then the article's old place, and ends in a bubble if both fail. Merges use the same lifting,
 * but spread over two calls, with the merge itself between them.
 */
#include "sprites/replace/sprite_replace.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void SpriteReplace::ReplaceToPosition(ArticleSprite& dragArticle, Cell toCoordinate) {
  if (dragArticle.IsInState(GameConstants::ARTICLE_ABOUTOF_DEAD)) return;
  // Taken before the first try, because a failed try puts lifted articles down again and may leave
  // this one elsewhere.
  const RectInt home = dragArticle.Bound();
  if (ToPosition(dragArticle, toCoordinate, home) || ToPosition(dragArticle, home.Min(), {})) return;
  // A failed try can have bubbled it already.
  if (!dragArticle.MonitorDead()) SpriteReplaceTools::DropBubble(dragArticle);
}

void SpriteReplace::ReplaceEatFail(ArticleSprite& dragArticle) {
  ReplaceToPosition(dragArticle, dragArticle.Coordinate());
}

void SpriteReplace::ReplaceWaitMerge(Cell cell, std::span<const int> articles, int articleId) {
  const Ptr<NormalArticle> leader = GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(articleId);
  if (!leader) return;
  mergeTools.GetHangUpSprite(RectInt::At(cell, leader->size));
  // Lifted after the block because the list is put down from its end: merged articles that survive
  // and stood outside the block look for a place before the bystanders do. Those that are dying or
  // gone by then are skipped.
  for (const int merged : articles) mergeTools.HangUpSprite(merged);
}

bool SpriteReplace::ToPosition(ArticleSprite& dragArticle, Cell coordinate, RectInt clearAreaBound) {
  const RectInt source = dragArticle.Bound();
  const RectInt target = RectInt::At(coordinate, dragArticle.size);
  if (dragArticle.MonitorDead() || !CanClear(dragArticle, target)) return false;

  dropTools.GetHangUpSprite(source);
  if (!dropTools.SearchEmptyCheck(dragArticle.SpriteID(), source, target)) {
    dropTools.PutDownHangUpSprite();
    return false;
  }
  dropTools.GetHangUpSprite(target);
  SpriteReplaceTools::MoveTo(dragArticle, coordinate);
  // It has its new place already; left on the list, it would be given another search and perhaps
  // moved again.
  dropTools.RemoveHangUpSprite(dragArticle.SpriteID());
  // On a drop this area is the place just vacated, a second choice for displaced articles that
  // find no room near their own cells.
  dropTools.PutDownHangUpSprite(clearAreaBound);
  return true;
}

// An inlay takes only what fits it; healthy ground takes anything, if all who stand there can be moved.
bool SpriteReplace::CanClear(const ArticleSprite& dragArticle, RectInt target) const {
  const CellState ground = treasure->GetCellBoundState(target);
  if (ground == CellState::Embedded)
    return GameServer::GetInstance().mapProxy->IsEmbeded(target, dragArticle.TableID());
  if (ground != CellState::Normal) return false;
  for (const Cell cell : target) {
    const Ptr<NormalArticle> occupant = treasure->GetNormalArticle(cell);
    // Its own cells do not block it: an article two cells wide that is moved one cell sideways
    // still meets itself in one column.
    if (!occupant || occupant->SpriteID() == dragArticle.SpriteID()) continue;
    if (!SpriteReplaceTools::ArticleEnableReplace(occupant)) return false;
  }
  return true;
}

}  // namespace fern
