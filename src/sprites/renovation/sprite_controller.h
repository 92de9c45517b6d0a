#pragma once

#include "core/bus/subscriptions.h"

namespace fern {

class AbstractRenovationSprite;
class BaseSpriteData;
class RnSpriteSequenceAniData;
enum class SpriteOperator;

// Makes, ticks, pauses and removes the decoration scene's sprites, which GameServer's spriteHelperProxy indexes.
class SpriteController : public Object {
 public:
  SpriteController();

  // Empty for a record of a type that the scene has no class for.
  Ptr<AbstractRenovationSprite> AddSprite(const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                          const Ptr<RnSpriteSequenceAniData>& borningAniData = nullptr);
  void RemoveSprite(int spriteId, bool isExitLevel);

  // A sprite can be found while its listeners hear of it, also at its end.
  void AddSpriteChangeListenner(const Action<int, SpriteOperator>& listener) { onSpriteChange.Add(listener); }
  void RemoveSpriteChangeListenner(const Action<int, SpriteOperator>& listener) { onSpriteChange.Remove(listener); }

  void Update();
  void ExitLevel();

 private:
  void OnPause(bool isPause);

  Event<void(int, SpriteOperator)> onSpriteChange;
  Subscriptions subscriptions;
};

}  // namespace fern
