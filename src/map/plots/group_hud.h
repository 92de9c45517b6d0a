#pragma once

#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "map/plots/unlock_plot_condition_type.h"

namespace fern {

namespace platform {
class Node;
}
class GroupLogic;
class HUDUnlockPlot;

// Keeps a widget on each locked plot that is at most three places, in the order of opening, past the furthest open one.
class GroupHud : public Object {
 public:
  void Init(GroupLogic& groups);
  void Release();

  void CreateHud(int groupId);
  // Takes the plot's widget away, and makes those that have come within reach.
  void OnUnlock(int groupId);

  // A plot without a widget is passed over.
  void RefreshHud(int groupId);
  void RefreshGroups(const std::vector<int>& groupIds);
  void RefreshCond(UnlockPlotConditionType condition);
  void RefreshAllHud() { RefreshGroups(plotMap.Keys()); }

  // Both are empty for a plot without a widget.
  Ptr<HUDUnlockPlot> GetHud(int groupId) const { return plotMap.GetOr(groupId); }
  Ref<platform::Node> magic_btn_unlock(int groupId) const;

  // The plots that have widgets.
  std::vector<int> Plots() const { return plotMap.Keys(); }

  int maxOrderedGroupId = 0;  // the open plot that is last in the order

 private:
  Ref<GroupLogic> gl;
  OrderedMap<int, Ptr<HUDUnlockPlot>> plotMap;
  Subscriptions languageChange;  // the widgets' texts follow the player's language
};

}  // namespace fern
