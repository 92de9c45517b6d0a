#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class MergeSystem;
class TreasureProxy;

// A cell on which a combo runs: once everything that a merge made has come alive, what stands there merges again.
class MergeLocation : public Object {
 public:
  explicit MergeLocation(Cell where) : cell(where) {}

  int ComboIndex() const { return comboIndex; }
  // A merge here has succeeded.
  void AugmentCombo();
  void AddDerivate(int spriteId) { derivates.push_back(spriteId); }
  // False when the combo has ended.
  bool Update(TreasureProxy& occupancy, MergeSystem& system);

 private:
  bool AreDerivatesAlive();

  Cell cell;
  int comboIndex = 0;
  bool trigger = false;
  std::vector<int> derivates;
};

}  // namespace fern
