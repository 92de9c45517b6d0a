#pragma once

#include <vector>

#include "base/delegate.h"
#include "sprites/life/sprite_states.h"

namespace fern {

class SpriteStateMachineManager;

// One sprite's life: born, living, dying. It takes at most one step a tick, and death always comes by way of living.
class SpriteStateMachine : public Object {
 public:
  SpriteStateMachine(int id, BaseSprite& sprite);
  ~SpriteStateMachine() override;

  // Registers the states, starts in the one asked for (Borning, Dying or Living), adds the way from birth to life, and
  // lets the owner add its own ways.
  void Init(int defaultStateID);
  // Nothing more happens after this, not even in a tick that is under way.
  void Destroy();
  int OwnerID() const;

  // A way out of one registered state, taken on the first tick in which its guard holds. The ways out of a state are
  // tried in the order in which they were added.
  void AddTransition(int fromStateID, int toStateID, const Delegate<bool()>& guard);
  SpriteState* GetState(int stateID);

  // The first tick enters the first state.
  void Update(float dt);
  // -1 until then.
  int CurrentStateID() const { return current ? current->StateID() : -1; }
  // Whether a tick would do nothing: the sprite lives without idle animations and waits only for its dead flag. Most
  // of a map's sprites, most of the time.
  bool IsResting() const;

  // The ticker passes over a resting machine without looking at it, so the machine tells it, once, when that ends: the
  // sprite dies, another way out of life is added, or the machine stops.
  void RestIn(SpriteStateMachineManager& ticker, int spriteId);
  void Rouse();

  void SetBornData(const Ptr<SpriteSequenceAniData>& data) { borning.SetData(data); }
  void SetDyingData(const Ptr<SpriteSequenceAniData>& data) { dying.SetData(data); }

 private:
  struct Transition {
    SpriteState* from;
    SpriteState* to;
    Delegate<bool()> guard;
  };

  SpriteState* NextState();
  void ChangeTo(SpriteState& next);

  int stateMachineID;
  BaseSprite* owner;
  SpriteBorningState borning;
  SpriteDyingState dying;
  SpriteLivingState living;
  SpriteAfterDeadState afterDead;
  std::vector<Transition> transitions;
  bool livesUntilDead = true;  // whether the only ways out of life are by the dead flag
  SpriteState* defaultState = nullptr;
  SpriteState* current = nullptr;
  Ref<SpriteStateMachineManager> restingIn;
  int restingAs = 0;  // the sprite id that the ticker knows it by
  bool toldTicker = false;
};

}  // namespace fern
