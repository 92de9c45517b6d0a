#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_set.h"

namespace fern {

class MapLogic;
class NormalArticle;
class TreasureProxy;

// Besieged cells lie behind obstacles, which are articles that cannot be moved. They are freed, by MSG_CELL_DO_CURE,
// when healthy ground reaches them.
class BeleaguerLogic : public Object {
 public:
  // For an article that is dying, and has been lifted from its cells already.
  void OnSpriteDead(const NormalArticle& sprite, const TreasureProxy& map) const;
  // Looks at every besieged cell: when a map starts, and when a plot has opened.
  void CureBeleaguers(const MapLogic& logic, const TreasureProxy& map) const;
  // Adds the besieged cells that can be reached from the start.
  static void AppendCanBeCuredBeleaguer(Cell start, const TreasureProxy& map, OrderedSet<Cell>& cures);

  // A tap on a besieged cell points out the obstacle that holds it.
  void OnClick(Cell cell, const TreasureProxy& map) const;
  // The nearest healthy cell beside the besieged region.
  static std::optional<Cell> FindCriticalArticle(Cell cell, const TreasureProxy& map);
};

}  // namespace fern
