#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/bus/subscriptions.h"
#include "map/borders/messages.h"

namespace fern {

class BaseSprite;
class BottomBorderSystem;
class CellBorderSystem;

// Turns the border messages into marks under the open map's sprites and on its cells.
class BorderManager : public Object {
 public:
  BorderManager();

  // Moves the borders that follow their sprites.
  void Update();
  void Destory();

  const BottomBorderSystem& Bottoms() const { return *bottoms; }
  const CellBorderSystem& Cells() const { return *cells; }

 private:
  // A border that a sprite keeps, and gets back whenever a passing one is taken away.
  struct BaseBorderSprite {
    int BorderType = 0;
    bool ShowAtLogicPos = false;
    bool AutoUpdate = false;
    bool PlayAnimation = false;
    bool HasAddition = false;
  };
  struct AutoUpdateSprite {
    int ID = 0;
    bool IsAtLogicPos = false;
  };

  // Under sprites.
  void OnBottomAddBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate, bool playAnimation,
                         bool hasAddition);
  void OnBottomRemoveBorder(int id);
  void OnAddBaseBorder(int id, BorderFunctionEnum function, bool showAtLogicPos, bool autoUpdate, bool playAnimation,
                       bool hasAddition);
  void OnRemoveBaseBorder(int id);
  void AddBorder(int id, const BaseBorderSprite& style);
  void RemoveBorder(int id);
  bool OnTryBottomUpdateBorderPosition(const AutoUpdateSprite& entry);
  static int GetBorderType(BorderFunctionEnum function, const BaseSprite& sprite);
  static Vec3 GetOriginPos(const BaseSprite& sprite, bool showAtLogicPos);

  // On cells.
  void OnCellSetInfectBorder(int64_t spriteType, Cell size, Vec3 position);
  void OnCellClearInfectBorder();
  void OnCellSetBorder(Cell size, Cell cell);
  void OnCellClearBorder(Cell cell);

  Ptr<BottomBorderSystem> bottoms;
  Ptr<CellBorderSystem> cells;
  std::vector<AutoUpdateSprite> updateSprites;
  OrderedMap<int, BaseBorderSprite> baseBorders;
  OrderedSet<Cell> infectBorders;
  OrderedSet<Cell> coordinateBorders;
  Subscriptions subscriptions;
};

}  // namespace fern
