#pragma once

#include "base/geometry.h"

namespace fern {

// Where the finger is during an article's drag. A finger that slides just off the map keeps its last cell.
struct AMTouchStatus {
  void Init(Cell firstCell);
  // Once a frame. The finger keeps its last cell while its squared distance from that cell is below `minSqr`.
  void UpdateStatus(Cell cell, Vec3 position, float minSqr);
  void AdjustCurCell(float minSqr);
  float GetCurFarSqr(Vec3 point) const { return SqrLength(CurPos - point); }

  bool IsFirstCell = false;  // the finger has never left the cell where the drag began
  Cell FirstCell{0};
  bool IsPreTouchInCell = false;
  bool IsCurTouchInCell = false;
  Cell PreTouchCell{0};
  Cell CurTouchCell{0};
  Vec3 PrePos{0};
  Vec3 CurPos{0};
};

}  // namespace fern
