/*
 * Ties a hero skin's walk effect to two animations, running and idling, and shows it only while
 * one of them plays. Init asks the effect manager for one effect per animation and keeps what it
 * gets, PlayEffectWithAnimation switches the kept effects on or off, and Clear detaches them from
 * the creature.
 */
#include "sprites/creatures/character_sprite_effect_controller.h"

#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {

void CharacterSpriteEffectController::Init(const CharacterSprite& owner) {
  // Detaching first lets Init be repeated without piling up trails. A creature that is no hero, or
  // whose skin is not configured, is left with an empty list.
  Clear();
  const Ptr<HeroItemData> hero = owner.IsType(GameConstants::SPRITE_CHARACTER_HERO) ? owner.HeroItem() : nullptr;
  if (!hero) return;
  const HeroConfig::SkinConfig* skin = HeroConfig::FindSkin(owner.TableData->HeroType, hero->skin);
  if (!skin) return;
  for (const ECharacterAnimations animation : {ECharacterAnimations::Run, ECharacterAnimations::Idle}) {
    const Ptr<EffectEntity> trail =
        EffectManager::GetInstance().AddToTarget(skin->WalkEffect, {}, owner.SpriteSceneObject());
    if (trail) effectEntities.emplace_back(animation, trail);
  }
}

void CharacterSpriteEffectController::Clear() {
  for (const auto& [animation, effect] : effectEntities) EffectManager::GetInstance().RemoveFromTarget(effect);
  effectEntities.clear();
}

void CharacterSpriteEffectController::PlayEffectWithAnimation(ECharacterAnimations animation) const {
  // An animation other than Run or Idle matches no entry, so it hides both trails.
  for (const auto& [shownIn, effect] : effectEntities) effect->SetActive(shownIn == animation);
}

}  // namespace fern
