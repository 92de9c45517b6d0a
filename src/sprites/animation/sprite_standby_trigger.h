#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/util/fixed_random.h"

namespace fern {

// One idle animation, and the countdown to its next showing.
struct SpriteStandbyTriggerData {
  enum class AniTypeEnum { Effect, EggTween, ObjectBubbleTween, CureBallTween, SpineAction, CropTween, Blink };

  // One that loops by itself.
  explicit SpriteStandbyTriggerData(AniTypeEnum type, std::string_view para1 = {}, std::string_view para2 = {});
  // One that plays at random intervals of whole seconds.
  SpriteStandbyTriggerData(AniTypeEnum type, int maxInterval, int minInterval, std::string_view para1 = {},
                           std::string_view para2 = {});

  AniTypeEnum Type;
  bool IsAlwaysLoop = false;
  float NextCheckTime = 0;  // seconds
  int MaxInterval = 0;
  int MinInterval = 0;
  std::string Para1;
  std::string Para2;
};

// Counts down to an idle animation.
class ISpriteStandbyAniTrigger {
 public:
  virtual ~ISpriteStandbyAniTrigger() = default;

  SpriteStandbyTriggerData::AniTypeEnum Type() const { return data.Type; }
  const std::string& Para1() const { return data.Para1; }
  const std::string& Para2() const { return data.Para2; }
  const SpriteStandbyTriggerData& Data() const { return data; }

  // A looping one is due at once; any other after a random interval.
  void Init(SpriteStandbyTriggerData settings);
  virtual void Update(float dt) = 0;
  bool IsTrigger() const { return data.NextCheckTime <= 0; }
  virtual void Reset() = 0;

 protected:
  float RandomInterval();

  SpriteStandbyTriggerData data{SpriteStandbyTriggerData::AniTypeEnum::Effect};
  FixedRandom fixedRandom;
};

// For what nothing else stops once it runs, such as an effect: a looping one plays once, and never again.
class SpriteUninterruptableStandbyTrigger : public ISpriteStandbyAniTrigger {
 public:
  void Update(float dt) override;
  void Reset() override;
};

// For motions that another can displace: a looping one is asked for again every ten seconds.
class SpriteInterruptableStandbyTrigger : public ISpriteStandbyAniTrigger {
 public:
  static constexpr float AlwaysLoopCheckTime = 10;

  void Update(float dt) override;
  void Reset() override;
};

class SpriteStandbyAniTriggerFactory {
 public:
  static std::unique_ptr<ISpriteStandbyAniTrigger> Create(SpriteStandbyTriggerData::AniTypeEnum type);
};

}  // namespace fern
