#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace fern::ScoreGenerate {

// Scores a sprite that a merge has made, the more the longer the combo.
void MergeDropSprite(int64_t spriteType, int tableId, int combinIndex, Cell cell);

}  // namespace fern::ScoreGenerate
