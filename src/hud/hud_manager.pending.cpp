/*
 * Each of these manager methods has an empty body, so calling one returns without any effect.
 */
#include "hud/hud_manager.h"

#include "hud/core/hud_base.h"
#include "hud/core/hud_view_base.h"
#include "map/scene_manager.h"

namespace fern {

void HUDManager::OnMade() {}

void HUDManager::EnterLevelScene(const Ref<SceneManager>&) {}

void HUDManager::Update() {}

void HUDManager::Release() {}

void HUDManager::DestroyHUDView(Cell) {}

}  // namespace fern
