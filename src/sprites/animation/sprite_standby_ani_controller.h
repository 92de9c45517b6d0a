#pragma once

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
  void Play(const SpriteStandbyTriggerData& data) const;
  static void PlaySpineAction(BaseSprite& sprite);
  static void PlayBlink(BaseSprite& sprite);

  int spriteID = 0;
  std::vector<SpriteStandbyTrigger> triggers;
};

}  // namespace fern
