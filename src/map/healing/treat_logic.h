#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class TreasureProxy;
class TreatBatch;

// Heals the open map. A cure is dealt to the polluted cells round its origin at once, and then shown flying to them;
// what no cell needs becomes score.
class TreatLogic : public Object {
 public:
  explicit TreatLogic(const Ptr<TreasureProxy>& occupancy) : treasure(occupancy) {}

  void Treat(int cureValue, Cell origin);
  void Update();
  // Cuts the flights short, and announces nothing for them.
  void Release();

 private:
  // Empty when no cell needs any cure.
  Ptr<TreatBatch> BuildBatch(int cureValue, Cell origin, int& toScore);
  void SetupBatch(const Ptr<TreatBatch>& batch);

  Ptr<TreasureProxy> treasure;
  std::vector<Ptr<TreatBatch>> treatBatchs;  // those in the air
};

}  // namespace fern
