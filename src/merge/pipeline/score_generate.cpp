#include "merge/pipeline/score_generate.h"

#include <cmath>

#include "base/numbers.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "level/messages.h"

namespace fern {

using namespace GameConstants;

void ScoreGenerate::MergeDropSprite(int64_t spriteType, int tableId, int combinIndex, Cell cell) {
  if (spriteType != GAMEOBJECT_SPRITE_ARTICLE && spriteType != GAMEOBJECT_SPRITE_BIOLOGY) return;
  const char* table = spriteType == GAMEOBJECT_SPRITE_ARTICLE ? "table_article" : "table_creature";
  const int score = TableRow(table, tableId).Int("Score");
  const TableRow combo("table_combo_show", combinIndex);
  if (score <= 0 || !combo) return;
  const int amount = ToInt(std::ceil(combo.Float("ContinuousScore") * static_cast<float>(score)));
  Notify(MSG_SCORE_ADDED, amount, -1, cell, SCORE_ADD_BY_MERGE);
}

}  // namespace fern
