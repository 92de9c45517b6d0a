/*
 * Finds sprites, models and widgets for the handlers built on it and passes their requests to the
 * manager. A handler takes a model from ModelFor, fills its slots and then calls Request.
 */
#include "hud/handlers/hud_handlers.h"

#include "core/game_server.h"
#include "homeland/renovation/abstract_renovation_sprite.h"
#include "homeland/renovation/sprite_helper_proxy.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "sprites/sprite_proxy.h"

namespace fern {

Ptr<BaseSprite> HUDHandlers::GetSprite(int spriteID) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteID) : nullptr;
}

Ptr<AbstractRenovationSprite> HUDHandlers::GetRenovationSprite(int spriteID) {
  const auto& sprites = GameServer::GetInstance().spriteHelperProxy;
  return sprites ? sprites->GetSprite(spriteID) : nullptr;
}

// The sprite is looked up afresh on every call, so a reused model does not keep one from an
// earlier request. GetHUDModel has to give a model each time, as the result is used unchecked.
Ptr<HUDModel> HUDHandlers::ModelFor(int spriteID, HUDType type) const {
  const Ptr<HUDModel> model = manager.GetHUDModel(spriteID, type);
  model->sprite = GetSprite(spriteID);
  return model;
}

void HUDHandlers::Request(bool show, const Ptr<HUDModelBase>& model) const { manager.DispatchHUDMSG(show, model); }

bool HUDHandlers::IsShowing(int spriteID, HUDType type) const {
  const Ptr<HUDBase> hud = manager.GetHUDBaseBySpriteID_HUDType(spriteID, type);
  return hud && hud->IsShowing();
}

}  // namespace fern
