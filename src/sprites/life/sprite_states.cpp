/*
 * Carries out what happens when a sprite enters, stays in and leaves its states, and announces the
 * changes by messages. Borning and dying share a base that counts down a least time and plays a
 * sequence animation. Living runs the idle animations and lifts ARTICLE_NOT_LIVE, which its exit
 * puts back. Dying finally sends the message for the sprite's removal.
 */
#include "sprites/life/sprite_states.h"

#include "core/game_constants.h"
#include "sprites/animation/sprite_sequence_ani_controller.h"
#include "sprites/animation/sprite_standby_ani_controller.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/messages.h"

namespace fern {

using namespace GameConstants;
using namespace SpriteStateConstants;

void SpriteSequenceState::Entry(BaseSprite& sprite) {
  testLeftTime = leastSeconds;
  sequenceAniController = Make<SpriteSequenceAniController>();
  // When Init answers false the sequence counts as done at once, and Update then leaves the
  // controller alone.
  sequenceDone =
      !sequenceAniController->Init(sprite.SpriteID(), data, {this, &SpriteSequenceState::OnSequenceAniComplete});
}

void SpriteSequenceState::Update(BaseSprite&, float dt) {
  // Stops once it is below zero: from 0.05 with ticks of 0.03 it goes to 0.02, then -0.01, and
  // stays there.
  if (testLeftTime >= 0) testLeftTime -= dt;
  if (!sequenceDone) sequenceAniController->Update(dt);
}

SpriteBorningState::SpriteBorningState() : SpriteSequenceState(StateID_Borning, SpriteBornStateLastTime_Min) {}

void SpriteBorningState::Entry(BaseSprite& sprite) {
  Notify(MSG_SPRITE_BORNING, sprite.SpriteID());
  SpriteSequenceState::Entry(sprite);
}

void SpriteBorningState::Exit(BaseSprite& sprite) { Notify(MSG_SPRITE_BORNING_END, sprite.SpriteID()); }

SpriteLivingState::SpriteLivingState() : SpriteState(StateID_Living) {}

void SpriteLivingState::Entry(BaseSprite& sprite) {
  sprite.Record()->HasBornDropDetection = false;
  aniController = Make<SpriteStandbyAniController>();
  // Without idle animations no controller is kept, so Update and Exit have nothing to run.
  if (!aniController->Init(sprite.SpriteID())) aniController = nullptr;
  // The state changes before the message goes out, here and in Exit, so a listener that asks for
  // it finds the new one.
  sprite.RemoveState(ARTICLE_NOT_LIVE);
  Notify(MSG_SPRITE_LIVING, sprite.SpriteID());
}

void SpriteLivingState::Update(BaseSprite&, float dt) {
  if (aniController) aniController->Update(dt);
}

void SpriteLivingState::Exit(BaseSprite& sprite) {
  if (aniController) aniController->StopAll();
  sprite.AddState(ARTICLE_NOT_LIVE);
  Notify(MSG_SPRITE_LIVING_END, sprite.SpriteID());
}

SpriteDyingState::SpriteDyingState() : SpriteSequenceState(StateID_Dying, SpriteDeadStateLastTime_Min) {}

void SpriteDyingState::Entry(BaseSprite& sprite) {
  Notify(MSG_SPRITE_DYING, sprite.SpriteID());
  SpriteSequenceState::Entry(sprite);
}

// The tick in which the sequence ends is not yet the last.
void SpriteDyingState::Update(BaseSprite& sprite, float dt) {
  // Read before the base update, which can finish the sequence, so that Dead waits for a later
  // tick. Without an animation it is true from the first tick, and IsOver alone decides.
  const bool hadPlayed = sequenceDone;
  SpriteSequenceState::Update(sprite, dt);
  if (hadPlayed && IsOver()) Dead(sprite);
}

// Sends the message but leaves the state as it is, so a sprite that stays in dying while IsOver
// holds sends it again each tick.
void SpriteDyingState::Dead(const BaseSprite& sprite) const { Notify(MSG_SPRITE_REMOVE, sprite.SpriteID()); }

SpriteAfterDeadState::SpriteAfterDeadState() : SpriteState(StateID_AfterDead) {}

}  // namespace fern
