/*
 * Keeps the GroupLogic that Init receives and creates no widgets, so plotMap stays empty and the
 * refreshing calls have nothing to update.
 */
#include "map/plots/group_hud.h"

#include "map/plots/group_logic.h"

namespace fern {

void GroupHud::Init(GroupLogic& groups) { gl = &groups; }

void GroupHud::Release() { plotMap.Clear(); }

void GroupHud::CreateHud(int) {}

void GroupHud::OnUnlock(int) {}

void GroupHud::RefreshHud(int) {}

void GroupHud::RefreshGroups(const std::vector<int>&) {}

void GroupHud::RefreshCond(UnlockPlotConditionType) {}

}  // namespace fern
