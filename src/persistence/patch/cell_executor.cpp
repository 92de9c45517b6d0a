/*
 * Changes, in place, the position or the required cure of the saved cells that a command's
 * condition picks. Commands run one after another on the same save, so a later one tests the
 * coordinates that an earlier one left behind. The set of moved sprites lasts as long as the
 * executor and ties its moves together.
 */
#include "persistence/patch/cell_executor.h"

#include "base/parse.h"
#include "config/levels/level_config.h"
#include "level/level_persistent_data.h"
#include "map/asset/level_configuration.h"
#include "map/cell_model_data.h"
#include "map/global_grid.h"
#include "persistence/patch/command.h"
#include "persistence/patch/patch_utils.h"
#include "sprites/data/base_sprite_data.h"

namespace fern::Patch {

void CellExecutor::Execute(const Command& command) {
  for (const Ptr<CellModelData>& cell : save.cellDatas) {
    if (!command.AppliesTo(cell->coordinate.Value)) continue;
    if (command.operand == CommandOperand::Move) Move(command, *cell);
    if (command.operand == CommandOperand::TotalCure) ChangeTotalCure(command, *cell);
  }
}

void CellExecutor::Move(const Command& command, CellModelData& cell) {
  const Cell offset = Utils::ParseVector2Int(command.value);
  const Vec3 offsetInWorld = GlobalGrid::ConvertCellToWorld(offset);
  // Looked up before the cell's coordinate changes, since the search goes by that coordinate.
  const Ptr<BaseSpriteData> sprite = TakeUnmovedSprite(cell);
  if (command.type == CommandType::Set) {
    // For Set the value is the destination itself, not a distance.
    cell.coordinate.Value = offset;
    if (sprite) sprite->SetPosition(offsetInWorld);
  } else if (command.type == CommandType::Add) {
    cell.coordinate.Value += offset;
    // Subtracting the world position of cell (0, 0) turns a position into a distance: with the
    // origin at 1 and the offset's cell at 4, the sprite shifts by 3.
    if (sprite) sprite->SetPosition(sprite->Position() + offsetInWorld - GlobalGrid::ConvertCellToWorld(Cell(0, 0)));
  }
}

Ptr<BaseSpriteData> CellExecutor::TakeUnmovedSprite(const CellModelData& cell) {
  for (const Ptr<BaseSpriteData>& sprite : save.spriteArchiveData->GetCoordSpriteData(cell.coordinate.Value)) {
    // The insert fails for a sprite that an earlier move took, and the search goes on to the next
    // one there.
    if (movedSprites.insert(sprite).second) return sprite;
  }
  return nullptr;
}

// What the player has cured so far stays cured.
void CellExecutor::ChangeTotalCure(const Command& command, CellModelData& cell) const {
  // A cell with nothing left to cure keeps its old total as well.
  if (cell.cure < 1) return;
  const int total = NewTotalCure(command, cell);
  // With 4 of 10 left, a new total of 8 leaves 2; a new total of 5 gives -1, which becomes 0 and
  // turns an infected cell normal.
  cell.cure += total - cell.totalCure;
  cell.totalCure = total;
  if (cell.cure > 0) return;
  cell.cure = 0;
  if (cell.state == CellState::Infected) cell.state = CellState::Normal;
}

int CellExecutor::NewTotalCure(const Command& command, const CellModelData& cell) const {
  switch (command.type) {
    case CommandType::Set: return ParseInt(command.value);
    case CommandType::Add: return ParseInt(command.value) + cell.totalCure;
    case CommandType::Reset: return config.cell.GetCellData(cell.coordinate.Value).infectedCure;
    default: return cell.totalCure;
  }
}

}  // namespace fern::Patch
