/*
 * Reads what an authoring bench needs to show a sprite: its kind, its facings and the name of its
 * resource. The reading step fills one shared record, and the per-facing lookup builds skeleton
 * data from that record, so the rows must be read first. Pictures are loaded separately, by name
 * alone.
 */
#include "sprites/tools/sprite_mount_table_data.h"

#include "assets/resource_manager.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "platform/draw/picture.h"

namespace fern {

using namespace GameConstants;

void SpriteMountTableData::Sprite(int tableId, std::string_view skin) {
  const TableRow row("table_sprite", tableId);
  _spriteMountInfo._type = row.Int("Type", 0);
  _spriteMountInfo._imageType = static_cast<SpriteMountImageType>(row.Int("ImageType", 0));
  _spriteMountInfo._direction = row.Int("Direction", 0);
  // Needs the type read above, since the type decides which table holds the name.
  _spriteMountInfo._resName = ResName(tableId, _spriteMountInfo._type, skin);
}

std::string SpriteMountTableData::ResName(int tableId, int64_t type, std::string_view skin) {
  switch (type) {
    case GAMEOBJECT_SPRITE_ARTICLE: return TableRow("table_article", tableId).Text("Image");
    case GAMEOBJECT_SPRITE_BIOLOGY: return TableRow("table_creature", tableId).Text(skin.empty() ? "Res" : skin);
    case GAMEOBJECT_SPRITE_THUNDER:
    case GAMEOBJECT_CLOUD:
    case GAMEOBJECT_MERGE_OUTPUT_CLOUD: return TableRow("table_weather_thunder", tableId).Text("CommonImage");
    case GAMEOBJECT_SPRITE_BUBBLE: return TableRow("table_bubble", tableId).Text("StandbyImage");
    case GAMEOBJECT_SPRITE_SCENE_INTERACTIVE: return TableRow("table_bubble", tableId).Text("EventImage");
    case GAMEOBJECT_AIR_BALLOON: return TableRow("table_bubbleball", tableId).Text("Image");
    // A type without a table here gives an empty name rather than an error.
    default: return {};
  }
}

std::optional<SpineResData> SpriteMountTableData::GetResourceData(int dir) const {
  if (_spriteMountInfo._direction == SPRITE_DIRTYPE_H_DOUBLE)
    return SpineDoubleDirResName(_spriteMountInfo._resName, dir);
  return SpineResName(_spriteMountInfo._resName, dir);
}

// A figure of one side is drawn looking left, and mirrored to look right.
std::optional<SpineResData> SpriteMountTableData::SpineDoubleDirResName(std::string_view resName, int dir) {
  // Up, down and the four diagonals (0, 1 and 4 to 7) have no side here and give nothing.
  if (dir != SPRITE_DIRECTION_LEFT && dir != SPRITE_DIRECTION_RIGHT) return std::nullopt;
  // No side is named, as one skeleton serves both facings: 2 (left) passes true for as drawn, 3
  // (right) passes false.
  return SpineResData(dir, resName, {}, dir == SPRITE_DIRECTION_LEFT);
}

std::optional<SpineResData> SpriteMountTableData::SpineResName(std::string_view resName, int dir) {
  const std::optional<SkeletonFacing> facing = SkeletonFacing::Of(dir);
  if (!facing) return std::nullopt;
  return SpineResData(dir, resName, kSkeletonSides[facing->side], facing->asDrawn);
}

Ptr<platform::Picture> BenchPicture(std::string_view name) {
  // Both slash styles are refused before the loader is asked, so callers must be ready for null.
  if (name.find_first_of("/\\") != std::string_view::npos) return nullptr;
  return ResourceManager::GetInstance().LoadAssets<platform::Picture>(name);
}

}  // namespace fern
