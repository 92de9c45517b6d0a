/*
 * Two searches over rings of cells around an origin, both reading the map through the shared
 * treasureProxy. SearchCell works outwards and takes the first block that CheckCell accepts;
 * SearchArticle works inwards and takes the first article that CheckArticle accepts. Each search
 * copies its arguments into fields for its check to read, and borrows the caller's set only until
 * it returns.
 */
#include "specials/thunder/thunder_screws.h"

#include <cstdlib>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/rings.h"
#include "merge/normal_article.h"

namespace fern {
namespace {

using namespace GameConstants;

const TreasureProxy& Occupancy() { return *GameServer::GetInstance().treasureProxy; }

// Squared, as it serves only to compare distances, which needs no root.
int SqrDistance(Cell from, Cell to) {
  const Cell d = to - from;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

// Use resultCoordinate only when this returns true: after a failed search it holds the previous
// find, or the initial zero cell. A ring below 1 finds nothing.
bool ThunderCellScrew::SearchCell(int tableId, Cell originPos, Cell size, int ring,
                                  const std::unordered_set<Cell>& cellHash, Cell& resultCoordinate) {
  _searchResult = false;
  _tableId = tableId;
  _cellHash = &cellHash;
  if (ring >= 1) {
    for (const Cell position : SudokuScrewCross::Search(originPos, size, 1, ring)) {
      if (!CheckCell(tableId, position, size)) continue;
      _resultCoordinate = position;
      _searchResult = true;
      break;
    }
  }
  _cellHash = nullptr;
  resultCoordinate = _resultCoordinate;
  return _searchResult;
}

bool ThunderCellScrew::CheckCell(int tableId, Cell position, Cell size) const {
  // Only the block's own position is looked up, not each cell it covers; outside a search there is
  // no set and this test is skipped.
  if (_cellHash && _cellHash->contains(position)) return false;
  if (!EnableReplace(position, size, -1)) return false;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const Ptr<NormalArticle> article = Occupancy().GetNormalArticle(position + Cell(x, y));
      if (article && article->TableID() == tableId) return false;
    }
  }
  return true;
}

bool ThunderCellScrew::EnableReplace(Cell cell, Cell size, int spriteId) {
  const TreasureProxy& occupancy = Occupancy();
  if (occupancy.GetCellBoundState(RectInt::At(cell, size)) != CellState::Normal) return false;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const Ptr<NormalArticle> article = occupancy.GetNormalArticle(cell + Cell(x, y));
      if (article && article->SpriteID() != spriteId && !ArticleEnableReplace(*article)) return false;
    }
  }
  return true;
}

bool ThunderCellScrew::ArticleEnableReplace(const NormalArticle& article) {
  return article.IsValidHandle(ARTICLE_BE_REPLACE) && article.CanDrag();
}

bool ThunderArticleScrew::SearchArticle(int tableId, Cell originPos, Cell size, Cell desirtPosition, int ring,
                                        const std::unordered_set<int>& cacheIDHash, int& spriteId) {
  _searchResult = false;
  _tableId = tableId;
  _originPos = originPos;
  _size = size;
  _desirtPosition = desirtPosition;
  _ring = ring;
  _spriteId = -1;
  _cacheIDHash = &cacheIDHash;
  // The farthest ring first, so that what the cloud gathers comes from as far as it reaches.
  for (int r = ring; r >= 1 && !_searchResult; --r) {
    for (const Cell position : SudokuScrewCross::Search(originPos, size, r, r)) {
      if (CheckArticle(position, size)) {
        _searchResult = true;
        break;
      }
    }
  }
  _cacheIDHash = nullptr;
  spriteId = _spriteId;
  return _searchResult;
}

bool ThunderArticleScrew::CheckArticle(Cell position, Cell) {
  const Ptr<NormalArticle> article = Occupancy().GetNormalArticle(position);
  if (!article) return false;
  if (_cacheIDHash && _cacheIDHash->contains(article->SpriteID())) return false;
  if (article->TableID() != _tableId || !article->IsValidHandle(ARTICLE_BY_THUNDER)) return false;
  if (!article->TableData().EnableMove) return false;
  if (Occupancy().GetCellBoundState(RectInt::At(article->Coordinate(), article->size)) != CellState::Normal) {
    return false;
  }
  // Measured from the article's own coordinate, not the cell where it was met: with a ring of 3, a
  // wide article met 3 cells away but placed at 4 is refused.
  const Cell offset = article->Coordinate() - _originPos;
  if (std::abs(offset.x) > _ring || std::abs(offset.y) > _ring) return false;
  // The pull must bring it strictly closer: with the spot at offset (2, 1), squared 5, a cell at
  // (2, -1) is refused and one at (3, 0), squared 9, passes.
  if (SqrDistance(_originPos, _desirtPosition) >= SqrDistance(_originPos, position)) return false;
  // Written only after the last test, so a search that fails hands back -1.
  _spriteId = article->SpriteID();
  return true;
}

}  // namespace fern
