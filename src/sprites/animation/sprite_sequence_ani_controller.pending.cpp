/*
 * Stubs that refuse every sequence in Init and do nothing in Update.
 */
#include "sprites/animation/sprite_sequence_ani_controller.h"

namespace fern {

bool SpriteSequenceAniController::Init(int, const Ptr<SpriteSequenceAniData>&, const Action<>&) { return false; }

void SpriteSequenceAniController::Update(float) {}

}  // namespace fern
