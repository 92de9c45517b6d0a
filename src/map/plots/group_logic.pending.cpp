#include "map/plots/group_logic.h"

namespace fern {

void GroupLogic::SetController(const Ptr<LevelPersistentController>&) {}

void GroupLogic::AddCell(int, Cell, Vec3) {}

void GroupLogic::OnStartLevel() {}

void GroupLogic::Unlock(int) {}

void GroupLogic::Release() {}

}  // namespace fern
