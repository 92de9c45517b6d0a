#pragma once

#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class AssetOperation;

// Holds unused assets for a while before they go, so that a screen closed and opened again is not loaded twice.
class DelayAssetStratege {
 public:
  static constexpr float kDelayTime = 5;

  void Enter(AssetOperation& operation);
  void Cancel(AssetOperation& operation);
  // Adds a frame's time to every wait.
  void Update();
  // Takes out the handles that have waited long enough.
  std::vector<Ptr<AssetOperation>> ExtractAligible();

 private:
  OrderedMap<Ptr<AssetOperation>, float> waitTimes;
};

}  // namespace fern
