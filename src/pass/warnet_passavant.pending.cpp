/*
 * Answers as when no season is current: no pass, an id of -1, tasks that do not count, and buffs
 * and daily stamina of zero. Init and LoadArchive do nothing, so no answer here depends on an
 * archive or on the order of calls.
 */
#include "pass/warnet_passavant.h"

namespace fern {

void WarnetPassavant::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

void WarnetPassavant::LoadArchive() {}

float WarnetPassavant::StorageBuff() const { return 0; }

float WarnetPassavant::PhyBuff() const { return 0; }

float WarnetPassavant::ShopBuff() const { return 0; }

int WarnetPassavant::PassId() const { return -1; }

bool WarnetPassavant::HasPass() const { return false; }

bool WarnetPassavant::IsVip() const { return false; }

int WarnetPassavant::EnergyPoint() const { return 0; }

float WarnetPassavant::BoxBuff() const { return 0; }

int WarnetPassavant::BoxBuffTotal() const { return 0; }

int WarnetPassavant::OrderBuff() const { return 0; }

float WarnetPassavant::CreatureBuff(float) const { return 0; }

bool WarnetPassavant::PassTaskEnable() const { return false; }

}  // namespace fern
