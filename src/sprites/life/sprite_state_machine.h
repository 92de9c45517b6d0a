#pragma once

#include "sprites/life/sprite_states.h"

namespace fern {

// One sprite's life: born, living, dying. It takes at most one step a tick, and death always comes by way of living.
class SpriteStateMachine : public Object {
 public:
  SpriteStateMachine(BaseSprite& sprite, bool startsAlive);
  // Nothing more happens after this, not even in a tick that is under way.
  void Destroy() { owner = nullptr; }

  // The first tick enters the first state.
  void Update(float dt);
  // -1 until then.
  int CurrentStateID() const { return current ? current->StateID() : -1; }

  void SetBornData(const Ptr<SpriteSequenceAniData>& data) { borning.SetData(data); }
  void SetDyingData(const Ptr<SpriteSequenceAniData>& data) { dying.SetData(data); }

 private:
  SpriteState* NextState();
  void ChangeTo(SpriteState& next);

  BaseSprite* owner;
  SpriteBorningState borning;
  SpriteLivingState living;
  SpriteDyingState dying;
  SpriteState* defaultState;
  SpriteState* current = nullptr;
};

}  // namespace fern
