#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "map/healing/treat_batch.h"

namespace fern {

class MapLogic;
class TreasureProxy;

// Heals the open map. A cure is dealt to the polluted cells round its origin at once, and then shown flying to them;
// what no cell needs becomes score.
class TreatLogic : public Object {
 public:
  // The three nearest polluted cells are looked for before the first piece is dealt.
  static constexpr int SEARCH_COUNT = 3;

  TreatLogic(const Ptr<TreasureProxy>& occupancy, const Ptr<MapLogic>& map);

  void Treat(int cureValue, Cell origin);
  // Once a frame, with the frame's time.
  void Update();
  // Cuts the flights short, and announces nothing for them.
  void Release();

  // For the flights: when a cell has received all its pieces.
  static void NotifyTreatEvent(Cell cell, int cure, bool success);

 private:
  // Empty when no cell needs any cure; what the cure cannot be dealt to is added to the score.
  Ptr<TreatBatch> BuildBatch(int cureValue, Cell origin, int& toScore);
  void SetupBatch(const Ptr<TreatBatch>& batch);
  // Cuts a value into pieces, the smallest first.
  void BuildSplitCure(int cureValue);

  Ptr<TreasureProxy> treasureMediator;
  Ptr<MapLogic> mapLogic;
  Treatment2 treatment;
  std::vector<SplitCure> splitCures;
  std::vector<Ptr<TreatBatch>> treatBatchs;  // those in the air, in the order they were shown
};

}  // namespace fern
