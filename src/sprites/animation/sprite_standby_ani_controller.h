#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sprites/animation/sprite_standby_trigger.h"

namespace fern {

class BaseSprite;

// Plays a living sprite's idle animations, as its tables ask.
class SpriteStandbyAniController : public Object {
 public:
  // False when the sprite has none, and so needs no updates.
  bool Init(int id);
  void Update(float dt);
  // Removes its effects; tweens and highlights stay.
  void StopAll();

 private:
  void AddTriggers(BaseSprite& sprite);
  void AddTrigger(SpriteStandbyTriggerData data);
  void Play(const ISpriteStandbyAniTrigger& trigger) const;
  BaseSprite* FindSprite() const;

  static void PlayEffect(BaseSprite& sprite, std::string_view name, std::string_view mount);
  static void StopEffect(BaseSprite& sprite, std::string_view name);
  static void PlayEggTween(BaseSprite& sprite);
  static void PlayObjectBubbleTween(BaseSprite& sprite);
  static void PlayCureBallTween(BaseSprite& sprite);
  static void PlayScaleTween(BaseSprite& sprite);
  static void PlaySpineAction(BaseSprite& sprite);
  static void PlayBlink(BaseSprite& sprite);

  int spriteID = 0;
  std::vector<std::unique_ptr<ISpriteStandbyAniTrigger>> triggers;
};

}  // namespace fern
