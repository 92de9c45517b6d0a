/*
 * Accepts the calls for entering a map, opening a plot and leaving, and does nothing: no
 * controller is kept, and no widgets or clouds are created.
 */
#include "map/plots/group_logic.h"

namespace fern {

GroupLogic::GroupLogic() = default;

void GroupLogic::SetController(const Ptr<LevelPersistentController>&) {}

void GroupLogic::OnLoadCell(int, Cell, Vec3) {}

void GroupLogic::OnStartLevel() {}

void GroupLogic::OnUnlock(int) {}

void GroupLogic::Release() {}

}  // namespace fern
