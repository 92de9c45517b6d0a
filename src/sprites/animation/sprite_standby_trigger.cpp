/*
 * Decides when an idle animation is due by counting NextCheckTime down to zero. Init sets the
 * first countdown, Update lowers it, and Reset sets the next one after the trigger has fired. The
 * two trigger classes differ only for looping data; with random intervals they behave alike.
 */
#include "sprites/animation/sprite_standby_trigger.h"

#include <limits>

namespace fern {

using AniType = SpriteStandbyTriggerData::AniTypeEnum;

SpriteStandbyTriggerData::SpriteStandbyTriggerData(AniTypeEnum type, std::string_view para1, std::string_view para2)
    : Type(type), IsAlwaysLoop(true), Para1(para1), Para2(para2) {}

SpriteStandbyTriggerData::SpriteStandbyTriggerData(AniTypeEnum type, int maxInterval, int minInterval,
                                                   std::string_view para1, std::string_view para2)
    : Type(type), MaxInterval(maxInterval), MinInterval(minInterval), Para1(para1), Para2(para2) {}

void ISpriteStandbyAniTrigger::Init(SpriteStandbyTriggerData settings) {
  data = std::move(settings);
  data.NextCheckTime = data.IsAlwaysLoop ? 0 : RandomInterval();
}

float ISpriteStandbyAniTrigger::RandomInterval() {
  return static_cast<float>(fixedRandom.Next(data.MinInterval, data.MaxInterval));
}

void SpriteUninterruptableStandbyTrigger::Update(float dt) {
  // A looping trigger is not counted: it stays at 0 until its first Reset, then at the largest
  // float, which never falls due.
  if (!data.IsAlwaysLoop && data.NextCheckTime > 0) data.NextCheckTime -= dt;
}

void SpriteUninterruptableStandbyTrigger::Reset() {
  data.NextCheckTime = data.IsAlwaysLoop ? std::numeric_limits<float>::max() : RandomInterval();
}

void SpriteInterruptableStandbyTrigger::Update(float dt) {
  if (data.NextCheckTime > 0) data.NextCheckTime -= dt;
}

void SpriteInterruptableStandbyTrigger::Reset() {
  // The countdown starts afresh and forgets any overshoot: after -0.02 it is 10, not 9.98.
  data.NextCheckTime = data.IsAlwaysLoop ? AlwaysLoopCheckTime : RandomInterval();
}

std::unique_ptr<ISpriteStandbyAniTrigger> SpriteStandbyAniTriggerFactory::Create(AniType type) {
  // Effects and highlights are started once and left on; the other looping types are tweens that
  // another motion can end, so they are asked for again.
  if (type == AniType::Effect || type == AniType::Blink) return std::make_unique<SpriteUninterruptableStandbyTrigger>();
  return std::make_unique<SpriteInterruptableStandbyTrigger>();
}

}  // namespace fern
