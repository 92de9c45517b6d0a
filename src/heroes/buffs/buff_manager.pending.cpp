/*
 * Defines buff manager methods that do nothing, with GetBuff returning null.
 */
#include "heroes/buffs/buff_manager.h"

namespace fern {

Ptr<Buff> BuffManager::GetBuff(BuffType) const { return nullptr; }

void BuffManager::UseBuff(BuffType) {}

void BuffManager::Clean() {}

void BuffManager::ChangeUser() {}

}  // namespace fern
