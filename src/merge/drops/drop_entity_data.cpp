/*
 * Fills in a drop record from the tables: the constructor looks up the kind of a sprite, and the
 * footprint is read from the article row. The footprint relies on dropItemType and tableId, so
 * both must be set before it is asked for.
 */
#include "merge/drops/drop_entity_data.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "platform/app/log.h"

namespace fern {

DropEntityData::DropEntityData(int spriteId, int64_t source, int id, Cell position, Vec3 worldOffset, int value)
    : DropEntityData(spriteId, source, position, value, -1) {
  tableId = id;
  offset = worldOffset;
  const MaybeText typeText = TableDatas::GetDataSprite(id, "Type");
  const std::optional<int64_t> type = TryParseLong(typeText);
  // A type that does not parse leaves kind 0 and a log line, and the record is still built.
  dropItemType = type.value_or(0);
  if (!type) platform::Log::Error(Format("sprite table error:{0}   type:{1}", id, typeText));
}

Cell DropEntityData::Footprint() const {
  if (dropItemType != GameConstants::GAMEOBJECT_SPRITE_ARTICLE) return {1, 1};
  const TableRow article("table_article", tableId);
  return article ? Cell(article.Int("SizeWidth"), article.Int("SizeHeight")) : Cell(1, 1);
}

}  // namespace fern
