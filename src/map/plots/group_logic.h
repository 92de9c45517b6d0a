#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "map/plots/single_condition_logic.h"

namespace fern {

class GroupHud;
class LevelConfig;
class LevelPersistentController;
class MapLockVisual;

// The plots of the open map: their clouds, their widgets, and the queues of those that open by themselves. Whatever
// opens a plot does so by sending MSG_MAP_GROUP_UNLOCK.
class GroupLogic : public Object {
 public:
  struct GroupIdData {
    int groupId = 0;
    std::string tableId;  // its row; empty when it has none
  };
  struct IceGoal {
    Vec3 position;
    int needed = 0;  // the ice score still missing
  };

  GroupLogic();

  // Entering a map, in this order.
  void SetController(const Ptr<LevelPersistentController>& save);
  void OnLoadCell(int groupId, Cell cell, Vec3 position);
  void OnStartLevel();
  void Release();

  const LevelConfig& Config() const;
  bool IsUnlocked(int groupId) const;
  std::vector<int> LockGroups() const;
  GroupIdData GetConfig(int groupId) const;

  // Records a plot as open and blows its clouds away.
  void OnUnlock(int groupId);
  // Its clouds thin out, thicken again, or shake.
  void Preview(int groupId);
  void Unpreview(int groupId);
  void OnClick(int groupId);
  void MoveCameraToGroup(int groupId) const;

  // The plot that ice score opens next.
  std::optional<SingleGroupInfo> currentIceGroup() const;
  std::optional<IceGoal> GetCurrIceGroupPosition() const;
  void OnIceScoreChange(int iceScore);

  // The plot that a pet stick opens next. False when there is none.
  std::optional<Vec3> GetPetStickGroupPosition() const;
  bool UnlockPetStickGroup();

  const Ptr<GroupHud> hud;
  Ptr<LevelPersistentController> dataController;

 private:
  const std::vector<Cell>& CellsOf(int groupId) const;

  Ptr<MapLockVisual> lockVisual;
  SingleConditionLogic singleCondLogic;
};

}  // namespace fern
