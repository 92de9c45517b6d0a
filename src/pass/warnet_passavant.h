#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// The season pass, and the buffs that it lends.
class WarnetPassavant : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();

  // The fraction by which gold and ore storage grows.
  float StorageBuff() const;
  // The fraction by which the period of the workers' energy grows; below 0 it shrinks.
  float PhyBuff() const;
  // The fraction by which the shop's refresh periods grow.
  float ShopBuff() const;
  // The pass that runs now; -1 for none.
  int PassId() const;
  // Whether a pass runs now, and whether the player has bought its better track.
  bool HasPass() const;
  bool IsVip() const;
  // The worker stamina that the current pass's better track gives; 0 without a pass.
  int EnergyPoint() const;
  // The fraction by which chests cost more (below 0, less), and the whole percentage of the running pass.
  float BoxBuff() const;
  int BoxBuffTotal() const;
  // Whether like articles show a frame under them while one is held: with a running pass's better track.
  bool BottomFrameBuff() const { return HasPass() && IsVip(); }
  // The percentage by which orders pay more.
  int OrderBuff() const;
  // The fraction by which creatures walk faster and sleep less, for a value of the pass's row.
  float CreatureBuff(float value) const;
  // Whether the pass's weekly tasks count events now.
  bool PassTaskEnable() const;
};

}  // namespace fern
