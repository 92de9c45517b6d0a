/*
 * Gives null for any shell data, which CreateBullet drops.
 */
#include "ai/combat/bullet_shell.h"

namespace fern {

Ptr<BulletBase> MakeShell(const BulletData&) { return nullptr; }

}  // namespace fern
