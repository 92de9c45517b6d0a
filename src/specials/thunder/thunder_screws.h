#pragma once

#include <unordered_set>

#include "base/geometry.h"

namespace fern {

class NormalArticle;

// Where a thunder cloud puts the next article that it pulls: the nearest block beside its article, of the article's
// size, that is open ground, holds nothing of the article's kind, and whose articles may be pushed aside.
class ThunderCellScrew {
 public:
  bool SearchCell(int tableId, Cell originPos, Cell size, int ring, const std::unordered_set<Cell>& cellHash,
                  Cell& resultCoordinate);
  bool CheckCell(int tableId, Cell position, Cell size) const;
  // Whether every cell of the block is open ground, and everything on it but that sprite may be pushed aside.
  static bool EnableReplace(Cell cell, Cell size, int spriteId);
  static bool ArticleEnableReplace(const NormalArticle& article);

 private:
  bool _searchResult = false;
  int _tableId = 0;
  Cell _resultCoordinate{0};
  const std::unordered_set<Cell>* _cellHash = nullptr;
};

// Which article a thunder cloud pulls: one of its article's kind, on the farthest ring first, that lies farther off
// than the spot that it would go to, and that has not been pulled before.
class ThunderArticleScrew {
 public:
  bool SearchArticle(int tableId, Cell originPos, Cell size, Cell desirtPosition, int ring,
                     const std::unordered_set<int>& cacheIDHash, int& spriteId);
  bool CheckArticle(Cell position, Cell size);

 private:
  bool _searchResult = false;
  int _tableId = 0;
  Cell _originPos{0};
  Cell _size{1};
  Cell _desirtPosition{0};
  int _ring = 0;
  int _spriteId = -1;
  const std::unordered_set<int>* _cacheIDHash = nullptr;
};

}  // namespace fern
