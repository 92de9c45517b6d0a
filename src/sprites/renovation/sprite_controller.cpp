/*
 * Keeps no sprites of its own: they live in the index behind GameServer, which the tick, the pause
 * and the exit all walk. Adding turns a record into a sprite through SpriteCreate, files it in the
 * index and then tells the listeners. Removing tells the listeners first, then destroys the sprite
 * and drops its entry last.
 */
#include "sprites/renovation/sprite_controller.h"

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "persistence/identity_builder.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/renovation/sprite_create.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

SpriteHelperProxy& Index() { return *GameServer::GetInstance().spriteHelperProxy; }

}  // namespace

SpriteController::SpriteController() { subscriptions.Add(MSG_GAME_PAUSE, {this, &SpriteController::OnPause}); }

Ptr<AbstractRenovationSprite> SpriteController::AddSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                                          const Ptr<RnSpriteSequenceAniData>& borningAniData) {
  const int id = IdentityBuilder::GetInstance().DistributionRuntimeID(GameConstants::GAME_ID_TYPE_SPRITE);
  const int64_t type = SpriteCreate::TypeOf(data->ID);
  // The id is drawn before it is known whether the type has a class, so a failed add leaves an id
  // that belongs to no sprite.
  const auto sprite = SpriteCreate::CreateSprite(id, type, data, isInitLevel, borningAniData);
  if (!sprite) {
    Logger::LogError(Format("Decoration {0} has the type {1}, which no class is made for", data->ID, type));
    return nullptr;
  }
  Index().AddSprite(sprite);
  // Told only after the sprite is in the index, so that a listener can look the id up.
  onSpriteChange(id, SpriteOperator::Add);
  // Captures the id and not the sprite, so that the sprite's own listener holds no reference back
  // to it.
  sprite->AddDeadListener({this, [this, id](bool dead) {
                             if (dead) onSpriteChange(id, SpriteOperator::Dying);
                           }});
  return sprite;
}

void SpriteController::RemoveSprite(int spriteId, bool isExitLevel) {
  onSpriteChange(spriteId, SpriteOperator::Destroy);
  if (const auto sprite = Index().GetSprite<AbstractRenovationSprite>(spriteId)) sprite->Destroy(isExitLevel);
  // Dropped last, so that code run by Destroy can still find the sprite by its id.
  Index().RemoveSprite(spriteId);
}

void SpriteController::Update() {
  Index().Walk([](ISprite& sprite) { sprite.Update(); });
}

void SpriteController::OnPause(bool isPause) {
  Index().Walk([isPause](ISprite& sprite) { sprite.OnPause(isPause); });
}

// One sprite's end can remove or make others, so the oldest is taken afresh each time.
void SpriteController::ExitLevel() {
  // Cleared before the loop, so that a pause sent while sprites are being destroyed no longer
  // reaches OnPause.
  subscriptions.Clear();
  while (const Ptr<ISprite> sprite = Index().GetSprite()) RemoveSprite(sprite->SpriteID(), true);
  Index().Release();
}

}  // namespace fern
