/*
 * Finds an id's text keys by reading its Type in the sprite table first, then asking the article
 * or the creature table.
 */
#include "ui/widgets/item_names.h"

#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"

namespace fern {

ItemNames ItemNames::Of(int tableId) {
  if (!TableDatas::HasSpriteID(tableId)) return {};
  switch (ParseLong(TableDatas::GetDataSprite(tableId, "Type"))) {
    case GameConstants::GAMEOBJECT_SPRITE_ARTICLE:
      // Articles spell their columns Namekey and DescriptKey, creatures NameKey and DesKey.
      return {TableDatas::GetDataArticle(tableId, "Namekey").value_or(""),
              TableDatas::GetDataArticle(tableId, "DescriptKey").value_or("")};
    case GameConstants::GAMEOBJECT_SPRITE_BIOLOGY:
      return {TableDatas::GetDataCreature(tableId, "NameKey").value_or(""),
              TableDatas::GetDataCreature(tableId, "DesKey").value_or("")};
    default: return {};
  }
}

}  // namespace fern
