#include "sprites/animation/sprite_tween.h"

namespace fern {

bool SpriteTween::TryPlayUninterruptibleMoveOutSin(Vec3, float, const Action<>&) { return false; }

void SpriteTween::OnTweenDone(TweenWrapper&) {}

}  // namespace fern
