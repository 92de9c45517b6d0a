#pragma once

#include "hud/handlers/hud_handlers.h"

namespace fern {

class HUDViewBase;

// Answers gains with floating labels.
class HUDLabelHandlers : public HUDHandlers {
 public:
  explicit HUDLabelHandlers(HUDManager& owner);

 private:
  // These wait their turn at the cell.
  void ScoreAddFunc(int num, int articleID, Cell coord, uint8_t changedWay);
  void ActivityScoreAddFunc(int activityID, int num, Cell coord, Vec3 screenPosition);
  void OtherValueAddFunc(int64_t type, int num, int articleID, Cell coord);

  // These show at once.
  void PopulationAddFunc(int num, Vec3 pos);
  void ReduceBuilding_FellingTime(int num, int spriteId);

  // An idle view with its model, or a new model alone.
  std::pair<Ptr<HUDModel>, Ptr<HUDViewBase>> TakeLabel(HUDType type, int amount, Vec3 pos) const;
};

}  // namespace fern
