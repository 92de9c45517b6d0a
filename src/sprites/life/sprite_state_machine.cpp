/*
 * Moves one sprite through its states along a list of guarded transitions. Init chooses the first
 * state and collects the transitions; each Update then takes at most one of them and updates the
 * state it ends up in. The owner is a plain pointer that Destroy clears, possibly from within a
 * state's own code, so Update and ChangeTo test it again after running such code. While the
 * machine rests its ticker skips it, and Rouse ends that.
 */
#include "sprites/life/sprite_state_machine.h"

#include "core/logger.h"
#include "sprites/base_sprite.h"
#include "sprites/life/sprite_state_machine_manager.h"

namespace fern {

using namespace SpriteStateConstants;

SpriteStateMachine::SpriteStateMachine(int id, BaseSprite& sprite) : stateMachineID(id), owner(&sprite) {}

SpriteStateMachine::~SpriteStateMachine() { Rouse(); }

void SpriteStateMachine::Init(int defaultStateID) {
  switch (defaultStateID) {
    case StateID_Living:
    case StateID_Dying:
    case StateID_Borning: defaultState = GetState(defaultStateID); break;
    // An id that is not allowed as a start, AfterDead among them, is logged and replaced by
    // borning.
    default: Logger::LogError("Sprite Default State Error"); defaultState = &borning;
  }
  // Added before the owner's own transitions, so out of borning this guard is tried first.
  AddTransition(StateID_Borning, StateID_Living, {&borning, &SpriteBorningState::ShouldToLiving});
  owner->MakeTransition(*this);
}

int SpriteStateMachine::OwnerID() const { return owner ? owner->SpriteID() : -1; }

SpriteState* SpriteStateMachine::GetState(int stateID) {
  switch (stateID) {
    case StateID_Borning: return &borning;
    case StateID_Dying: return &dying;
    case StateID_Living: return &living;
    case StateID_AfterDead: return &afterDead;
    default: return nullptr;
  }
}

void SpriteStateMachine::AddTransition(int fromStateID, int toStateID, const Delegate<bool()>& guard) {
  SpriteState* from = GetState(fromStateID);
  SpriteState* to = GetState(toStateID);
  if (!from || !to) return;
  transitions.push_back({from, to, guard});
  // Only the ShouldToDying guard is covered by the dead flag that IsResting checks. Any other
  // guard out of life has to be asked every tick, so the machine may not rest from here on.
  if (from == &living && guard != Delegate<bool()>(owner, &BaseSprite::ShouldToDying)) {
    livesUntilDead = false;
    Rouse();
  }
}

void SpriteStateMachine::Destroy() {
  // Cleared before Rouse, so that IsResting already answers false when the ticker looks again.
  owner = nullptr;
  Rouse();
}

// Any of a state's messages can lead to the sprite's removal.
void SpriteStateMachine::Update(float dt) {
  if (owner && !current && defaultState) ChangeTo(*defaultState);
  if (!owner || !current || IsResting()) return;
  if (SpriteState* next = NextState()) ChangeTo(*next);
  if (owner) current->Update(*owner, dt);
}

SpriteState* SpriteStateMachine::NextState() {
  for (const Transition& transition : transitions) {
    if (transition.from == current && transition.guard()) return transition.to;
  }
  return nullptr;
}

// A sprite that lives without idle animations waits only for its dead flag: most of a map's sprites, most of the
// time, and their ticks cost no more than this.
bool SpriteStateMachine::IsResting() const {
  return owner && current == &living && livesUntilDead && !living.HasStandby() && !owner->MonitorDead();
}

void SpriteStateMachine::RestIn(SpriteStateMachineManager& ticker, int spriteId) {
  restingIn = &ticker;
  restingAs = spriteId;
  toldTicker = true;
}

void SpriteStateMachine::Rouse() {
  // The flag is cleared before the ticker is told, so a second call, such as the destructor's
  // after Destroy, does nothing.
  if (!std::exchange(toldTicker, false)) return;
  if (SpriteStateMachineManager* ticker = std::exchange(restingIn, nullptr).Get()) ticker->Wake(restingAs);
}

void SpriteStateMachine::ChangeTo(SpriteState& next) {
  if (current) current->Exit(*owner);
  current = &next;
  // Exit can lead to Destroy, which clears the owner; the next state is then current but is never
  // entered.
  if (owner) next.Entry(*owner);
}

}  // namespace fern
