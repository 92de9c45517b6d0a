#include "ai/monsters/monster_decision_function.h"

#include "core/util/game_utils.h"
#include "platform/app/random.h"
#include "sprites/i_sprite.h"

namespace fern {

void MonsterDecisionFunction::Init(ISprite& sprite) {
  characterSprite = &sprite;
  ResetCD();
}

// The draw is kept although it can only give one second: it still moves the random series on.
void MonsterDecisionFunction::ResetCD() {
  _cdTime = GameUtils::GetTimer(true) + static_cast<float>(platform::Random::Range(1, 2));
}

bool MonsterDecisionFunction::CoolDown() const { return _cdTime > GameUtils::GetTimer(true); }

}  // namespace fern
