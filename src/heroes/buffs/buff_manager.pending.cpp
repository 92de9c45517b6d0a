#include "heroes/buffs/buff_manager.h"

namespace fern {

Ptr<Buff> BuffManager::GetBuff(BuffType) const { return nullptr; }

void BuffManager::ChangeUser() {}

}  // namespace fern
