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
  // Each update while active: once all that the merges here made is alive, what stands here merges again.
  void Update(TreasureProxy& occupancy, MergeSystem& system);
  // Ends the combo: the location is inactive at once and leaves the system at its next location update.
  void Release(MergeSystem& system);
  void Reset();

 private:
  bool AreDerivatesAlive();

  bool active = true;
  Cell cell;
  int comboIndex = 0;
  bool trigger = false;
  std::vector<int> derivates;
};

}  // namespace fern
