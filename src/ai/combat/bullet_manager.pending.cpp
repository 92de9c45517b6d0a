/*
 * Gives Update and Release empty bodies, so calling them changes nothing.
 */
#include "ai/combat/bullet_manager.h"

namespace fern {

void BulletManager::Update() {}
void BulletManager::Release() {}

}  // namespace fern
