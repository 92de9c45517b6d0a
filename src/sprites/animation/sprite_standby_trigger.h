#pragma once

#include <string>
#include <string_view>

#include "core/util/fixed_random.h"

namespace fern {

// One idle animation, and when it plays.
struct SpriteStandbyTriggerData {
  enum class AniTypeEnum { Effect, EggTween, ObjectBubbleTween, CureBallTween, SpineAction, CropTween, Blink };

  // One that loops by itself.
  explicit SpriteStandbyTriggerData(AniTypeEnum type, std::string_view para1 = {}, std::string_view para2 = {});
  // One that plays at random intervals of whole seconds.
  SpriteStandbyTriggerData(AniTypeEnum type, int maxInterval, int minInterval);

  AniTypeEnum Type;
  bool IsAlwaysLoop = false;
  int MaxInterval = 0;
  int MinInterval = 0;
  std::string Para1;
  std::string Para2;
};

// Counts down to an idle animation. A looping one starts at once; if something else can stop it, it is asked for again
// every ten seconds.
class SpriteStandbyTrigger {
 public:
  explicit SpriteStandbyTrigger(SpriteStandbyTriggerData settings);

  const SpriteStandbyTriggerData& Data() const { return data; }
  void Update(float dt) { nextCheckTime -= dt; }
  bool IsTrigger() const { return nextCheckTime <= 0; }
  void Reset();

 private:
  float RandomInterval();

  SpriteStandbyTriggerData data;
  FixedRandom fixedRandom;
  float nextCheckTime = 0;
};

}  // namespace fern
