#pragma once

#include <unordered_set>
#include <vector>

#include "core/state_machine.h"

namespace fern {

class AbstractRenovationSprite;
class IRenovationSpriteSequenceAniController;
class IRnSpriteStandbyAniController;
class RnSpriteSequenceAniData;

namespace RenovationSpriteStateConstants {
inline constexpr int StateID_Root = 0;
inline constexpr int StateID_Borning = 1;
inline constexpr int StateID_Dying = 2;
inline constexpr int StateID_Living = 3;
inline constexpr int StateID_AfterDead = 4;
}  // namespace RenovationSpriteStateConstants

using RenovationSpriteState = State<AbstractRenovationSprite>;

// A decoration sprite's life: it is born (plays its appearing), lives, and dies (plays its leaving, then asks to be
// destroyed).
class RenovationSpriteStateMachine : public StateMachine<AbstractRenovationSprite> {
 public:
  RenovationSpriteStateMachine(int id, AbstractRenovationSprite& owner);
  // Registers the four states and starts in Borning, Dying or Living.
  void Init(int defaultStateID);
  void Destroy() { owner = nullptr; }
  AbstractRenovationSprite* Owner() const { return owner; }
  int OwnerID() const;
  void SetBornData(const Ptr<RnSpriteSequenceAniData>& data);
  void SetDyingData(const Ptr<RnSpriteSequenceAniData>& data);
  bool ShouldToLiving() const;
  bool ShouldToDying() const;
  // Adds the two ways of a life: born to living, living to dying.
  void MakeTransition();

 private:
  AbstractRenovationSprite* owner;
};

class RenovationSpriteBorningState final : public RenovationSpriteState {
 public:
  RenovationSpriteBorningState() : RenovationSpriteState(RenovationSpriteStateConstants::StateID_Borning) {}
  void Entry(AbstractRenovationSprite& sprite, const std::any& content) override;
  void Update(AbstractRenovationSprite& sprite) override;
  void Exit(AbstractRenovationSprite& sprite, const std::any& content) override;
  void SetData(const Ptr<RnSpriteSequenceAniData>& aniData) { data = aniData; }

  Ptr<RnSpriteSequenceAniData> data;
  Ptr<IRenovationSpriteSequenceAniController> sequenceAniController;
  bool bornDone = false;
  int spriteID = -1;
};

class RenovationSpriteDyingState final : public RenovationSpriteState {
 public:
  RenovationSpriteDyingState() : RenovationSpriteState(RenovationSpriteStateConstants::StateID_Dying) {}
  void Entry(AbstractRenovationSprite& sprite, const std::any& content) override;
  void Update(AbstractRenovationSprite& sprite) override;
  void SetData(const Ptr<RnSpriteSequenceAniData>& aniData) { data = aniData; }

  Ptr<RnSpriteSequenceAniData> data;
  Ptr<IRenovationSpriteSequenceAniController> sequenceAniController;
  int spriteID = -1;
  bool isDead = false;

 private:
  void Dead();
};

class RenovationSpriteLivingState final : public RenovationSpriteState {
 public:
  RenovationSpriteLivingState() : RenovationSpriteState(RenovationSpriteStateConstants::StateID_Living) {}
  void Entry(AbstractRenovationSprite& sprite, const std::any& content) override;
  void Update(AbstractRenovationSprite& sprite) override;
  void Exit(AbstractRenovationSprite& sprite, const std::any& content) override;
  // A furnishing drawn as a skeleton that has an appearing animation shows itself once as it starts living.
  static void TryPlayShowAct(AbstractRenovationSprite& sprite);

  AbstractRenovationSprite* sprite = nullptr;
  Ptr<IRnSpriteStandbyAniController> aniController;
};

class RenovationSpriteAfterDeadState final : public RenovationSpriteState {
 public:
  RenovationSpriteAfterDeadState() : RenovationSpriteState(RenovationSpriteStateConstants::StateID_AfterDead) {}
};

// Ticks the life of every sprite of the scene once a frame, newest first. Removal waits for the walk, so a sprite that
// is destroyed in the middle of a tick changes nothing under it.
class RenovationSpriteStateMachineManager : public Object {
 public:
  void AddSprite(int spriteId);
  void RemoveSprite(int id) { _removes.insert(id); }
  void Update();
  void Destroy() {}
  const std::vector<int>& SpriteIDList() const { return spriteIDList; }

 private:
  std::vector<int> spriteIDList;
  std::unordered_set<int> _removes;
};

}  // namespace fern
