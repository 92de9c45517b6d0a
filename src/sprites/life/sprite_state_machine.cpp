#include "sprites/life/sprite_state_machine.h"

#include "sprites/base_sprite.h"

namespace fern {

SpriteStateMachine::SpriteStateMachine(BaseSprite& sprite, bool startsAlive)
    : owner(&sprite), defaultState(startsAlive ? static_cast<SpriteState*>(&living) : &borning) {}

// Any of a state's messages can lead to the sprite's removal.
void SpriteStateMachine::Update(float dt) {
  if (owner && !current) ChangeTo(*defaultState);
  if (!owner) return;
  if (SpriteState* next = NextState()) ChangeTo(*next);
  if (owner) current->Update(*owner, dt);
}

SpriteState* SpriteStateMachine::NextState() {
  if (current == &living && owner->MonitorDead()) return &dying;
  if (current == &borning && borning.IsOver()) return &living;
  return nullptr;
}

void SpriteStateMachine::ChangeTo(SpriteState& next) {
  if (current) current->Exit(*owner);
  current = &next;
  if (owner) next.Entry(*owner);
}

}  // namespace fern
