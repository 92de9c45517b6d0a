/*
 * Sizes a creature's load, keeps the place found for it and turns it into a dropped item there.
 * ReadData looks up the size, SetFindResult stores the outcome of a search, MoveTarget leads to
 * the spot and LayDown drops the load. The load itself is CollectArticleId in the creature's data;
 * this class holds only its size and destination.
 */
#include "ai/characters/cs_transport_function.h"

#include "ai/characters/messages.h"
#include "ai/characters/move_target_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"

namespace fern {

using namespace GameConstants;

void CSTransportFunction::Init(ISprite& sprite) {
  _hasEmptyCell = false;
  _owner = dynamic_cast<CharacterSprite*>(&sprite);
  _movePosition = Vec3(0);
  _cellCoodinate = Cell(0);
  if (!_owner) return;
  _owner->GetBTBase()->UpdateParameter(BTConstant::CanTransport, true);
  const int load = _owner->CharacterData->CollectArticleId;
  if (load >= 1) {
    Notify(MSG_COLLECT_DATA, _owner->SpriteID(), load);
    // The message has carried the ID by now; with -1 here, LayDown finds no load to drop.
    _owner->CharacterData->CollectArticleId = -1;
  }
}

void CSTransportFunction::ReadData() {
  if (!_owner) return;
  const TableRow row("table_article", _owner->CharacterData->CollectArticleId);
  // A size missing from the row counts as 1.
  _sizeWidth = row.Int("SizeWidth", 1);
  _sizeHeight = row.Int("SizeHeight", 1);
}

void CSTransportFunction::SetFindResult(bool found, Vec3 movePosition, Cell cell) {
  _hasEmptyCell = found;
  _movePosition = movePosition;
  _cellCoodinate = cell;
}

bool CSTransportFunction::MoveTarget(MoveTargetData& data) {
  data = MoveTargetData::ToPoint(_movePosition, _owner ? _owner->TableData->WalkSpeed : 0);
  return true;
}

void CSTransportFunction::LayDown() {
  if (_owner && _owner->CharacterData->CollectArticleId > 0) {
    HelperToDropTransportArticle(*_owner, _owner->CharacterData->CollectArticleId, _cellCoodinate);
  }
  // Given up even when nothing was dropped, so the next load needs a search of its own.
  _hasEmptyCell = false;
}

void CSTransportFunction::HelperToDropTransportArticle(CharacterSprite& creature, int articleId, Cell cell) {
  const Vec3 back = creature.Position() +
                    creature.GetSpriteMount(TableRow("table_creature", creature.TableID()).Text("CarriageLocation"));
  DropEntityData drop(creature.SpriteID(), SPRITE_SOURCE_TRANSPORT, cell, -1, -1);
  drop.DropState(DropPlaceType::STANDARD, 1);
  drop.DropItem(TableRow("table_sprite", articleId).Int("Type", GAMEOBJECT_SPRITE_ARTICLE), articleId, 1);
  // The offset leads from the cell to the creature's back: a back at (5, 2, 0) and a cell at (3,
  // 0, 0) give (2, 2, 0).
  drop.offset = back - GlobalGrid::ConvertCellToWorld(cell);
  Notify(MSG_DROP_ITEM_EVENT, drop);
  creature.RemoveCollectData();
}

}  // namespace fern
