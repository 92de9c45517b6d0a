/*
 * Turns a merged sprite into score: its kind picks the table that holds the base score, and
 * Generic scales that by the combo's factor and sends the result as a message.
 */
#include "merge/pipeline/score_generate.h"

#include <cmath>

#include "base/numbers.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "level/messages.h"

namespace fern::ScoreGenerate {
namespace {

constexpr char scoreField[] = "Score";
constexpr char Combo_showTable[] = "table_combo_show";
constexpr char ContinuousScore[] = "ContinuousScore";

}  // namespace

using namespace GameConstants;

// Kinds are compared whole: an article of a special sort scores nothing here.
void MergeDropSprite(int64_t spriteType, int tableId, int combinIndex, Cell cell) {
  if (spriteType == GAMEOBJECT_SPRITE_BIOLOGY) return MergeDropDragon(tableId, combinIndex, cell);
  if (spriteType == GAMEOBJECT_SPRITE_ARTICLE) return MergeDropArticle(tableId, combinIndex, cell);
}

void MergeDropArticle(int tableId, int combinIndex, Cell cell) {
  Generic(TableRow("table_article", tableId).Int(scoreField), combinIndex, cell);
}

void MergeDropDragon(int tableId, int combinIndex, Cell cell) {
  Generic(TableRow("table_creature", tableId).Int(scoreField), combinIndex, cell);
}

void Generic(int score, int combinIndex, Cell cell) {
  const TableRow combo(Combo_showTable, combinIndex);
  // A missing combo row tests false, so its factor is read only when the row exists. A base score
  // of zero or less sends no message at all.
  if (score <= 0 || !combo) return;
  // Rounded up: a score of 10 with a factor of 1.25 gives 12.5, which is sent as 13.
  const int amount = ToInt(std::ceil(combo.Float(ContinuousScore) * static_cast<float>(score)));
  Notify(MSG_SCORE_ADDED, amount, -1, cell, SCORE_ADD_BY_MERGE);
}

}  // namespace fern::ScoreGenerate
