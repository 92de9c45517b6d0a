#pragma once

#include "ai/combat/bullet_manager.h"

namespace fern {

// A turret's shell, which arcs to a cell and fouls the cells around it.
Ptr<BulletBase> MakeShell(const BulletData& data);

}  // namespace fern
