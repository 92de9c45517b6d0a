#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

struct DropEntityData;

// Turns the open map's rank-score drops into activity score, hands over a ranking's reward once it is taken, and
// settles a ranking whose data are dropped.
class ScoreRankController : public Object {
 public:
  ScoreRankController() { RegisterEvent(); }

  void Init() { RegisterEvent(); }
  // Each frame while the map runs: settles the rankings dropped while no map was open.
  void Update();
  void Release() { UnRegisterEvent(); }

  void ActivityDeleteData(int activityId, int levelId);
  void ReceiveRewardPostServer(int activityId, const std::optional<std::vector<DropEntityData>>& dataList);
  void OnDropIllusory(const DropEntityData& drop, Cell coordinate, Vec3 screen);
  void ChangeGrading(int grading);

 private:
  void RegisterEvent();
  void UnRegisterEvent() { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace fern
