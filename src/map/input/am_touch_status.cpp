/*
 * Tracks the finger from one frame to the next and brings back its last place when it has only
 * just left the map. Init has to come first, since each update takes the current values as the
 * previous ones.
 */
#include "map/input/am_touch_status.h"

#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"

namespace fern {
namespace {

// A cell of the open map that has ground.
bool IsOverMap(Cell cell) {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map && !map->IsCellEmpty(cell);
}

}  // namespace

void AMTouchStatus::Init(Cell firstCell) {
  IsFirstCell = true;
  FirstCell = firstCell;
  CurTouchCell = firstCell;
  CurPos = GlobalGrid::ConvertCellToWorld(firstCell);
  IsCurTouchInCell = IsOverMap(firstCell);
}

void AMTouchStatus::UpdateStatus(Cell cell, Vec3 position, float minSqr) {
  PreTouchCell = CurTouchCell;
  PrePos = CurPos;
  IsPreTouchInCell = IsCurTouchInCell;
  IsCurTouchInCell = IsOverMap(cell);
  CurTouchCell = cell;
  CurPos = position;
  AdjustCurCell(minSqr);
  // Tested after the adjustment, so a slip that was brought back does not count as leaving.
  if (IsFirstCell && FirstCell != CurTouchCell) IsFirstCell = false;
}

void AMTouchStatus::AdjustCurCell(float minSqr) {
  if (IsCurTouchInCell || !IsPreTouchInCell) return;
  // With `minSqr` 1, a finger 0.8 away gives 0.64 and is brought back; at exactly 1 it is let go.
  if (SqrLength(CurPos - GlobalGrid::ConvertCellToWorld(PreTouchCell)) >= minSqr) return;
  CurPos = PrePos;
  CurTouchCell = PreTouchCell;
  IsCurTouchInCell = true;
}

}  // namespace fern
