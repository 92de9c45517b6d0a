#pragma once

#include <vector>

#include "base/delegate.h"

namespace fern {

class TreasureBoxData;

// The slots in which treasure chests wait to be unlocked.
class EpitaphProxy : public Object {
 public:
  using Slots = std::vector<Ptr<TreasureBoxData>>;

  void AddEpitaphNotifyListen(const Action<Slots>& listener);
  void RemoveEpitaphNotifyListen(const Action<Slots>& listener);
};

}  // namespace fern
