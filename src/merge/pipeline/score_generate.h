#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace fern::ScoreGenerate {

// Scores a sprite that a merge has made, the more the longer the combo. Only articles and creatures score.
void MergeDropSprite(int64_t spriteType, int tableId, int combinIndex, Cell cell);
void MergeDropArticle(int tableId, int combinIndex, Cell cell);
void MergeDropDragon(int tableId, int combinIndex, Cell cell);
// A combo without a row of its own scores nothing.
void Generic(int score, int combinIndex, Cell cell);

}  // namespace fern::ScoreGenerate
