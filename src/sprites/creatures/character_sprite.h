#pragma once

#include "ai/functions/ai_instance.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite_effect_controller.h"
#include "sprites/life/sprite_accelerate.h"

namespace fern {

class AnimationController;
class CharacterSpriteData;
class CreatureTableData;
class HeroFunction;
class HeroItemData;

// A creature on a map: a person, a hero or a monster. It takes up no cells; its tree and functions move it about.
class CharacterSprite : public BaseSprite, public IAIInstance, public IBeAttack, public IAccelerateElapseTime {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Destroy(bool isExitLevel) override;
  void Update() override;
  void OnPause(bool isPause) override;
  void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr) override;
  bool IsValid() const override;
  bool CanRunningBT() override { return GetBTBase() && IsValid(); }

  // The player's touches.
  bool CanDrag() const override;
  bool CanProssess() const override;
  bool CanMergeInConfig() const override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnDrag(Vec3 position) override;
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;
  void EnableTouch(bool enable);

  // What it is doing.
  bool IsIdle() const;
  bool IsTransporting() const;
  bool IsStayingHome() const;
  bool IsSleeping() const;
  // Keeps it idle for a while after a job of this kind.
  void ResetDecisionCD(int64_t functionType);

  // What it can do; nothing, without the function for it.
  bool HasFunction(int64_t functionType) const { return static_cast<bool>(GetFunction(functionType)); }
  bool CanDoAttack() const;
  bool CanDoBuild() const;
  bool CanDoCollect() const;
  bool CanBeToMerge() const;
  bool CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const;
  void BeAttack(float damage) override;
  // What it likes to collect, or -1.
  int CollectTendencyID() const;

  // Stamina and health. Neither is clamped, and every change is announced.
  void SetSP(int value);
  void ChangeSP(int change);
  void SetHP(float value);
  void ChangeHP(float change);
  // Pays for a job, on the maps where work costs stamina.
  void UseSP(int64_t functionType);
  bool HasSpToDoSomething() const;
  bool NeedToSleep() const { return !HasSpToDoSomething() && !IsTransporting(); }

  // Where it would stand to work on the target's cell. This does not move it.
  Vec3 MoveToCell(Vec3 target) const { return MoveToCell(target, Position()); }
  // The same, coming from another point.
  static Vec3 MoveToCell(Vec3 target, Vec3 from);
  // Turns to its partner in a job.
  void FaceToTarget(int64_t functionType);

  // The article that it holds: its own load, or its loot.
  void SetCollectData(int articleId);
  void RemoveCollectData();
  void SetStealData(int articleId);
  void RemoveStealData();

  // Heroes. The item is its entry in the map's list of heroes, if it has one.
  Ptr<HeroItemData> HeroItem() const;
  void SetUpgradeHeroId(int value);
  void StandOnTheAltar(int altarSpriteId);

  // Its look.
  void DoAnimation(ECharacterAnimations animation);
  // Empty while its graphic changes.
  const Ptr<AnimationController>& Animation() const { return animationController; }
  using BaseSprite::ChangeSpriteGraphic;
  void ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) override;

  // Time spent away.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void AddAccelerateItem(IAccelerateElapseTime& item) override { accelerate.AddAccelerateItem(item); }
  void ClearAccelerate() override { accelerate.ClearAccelerate(); }

  Ptr<CreatureTableData> TableData;
  Ptr<CharacterSpriteData> CharacterData;  // its record
  Ptr<HeroFunction> heroFunction;          // heroes only
  int64_t ArticleFunction = 0;             // the function bits of its row
  bool NeedEnergy = false;                 // whether work costs stamina here, as of its last job

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  void ChangeSpriteGraphicOver() override;

 private:
  void InitNewRecord();
  void InitAI();
  bool IsDoing(int64_t functionType) const;
  void WaitBeforeDeciding(std::string_view columnPrefix);
  int StaminaCost(int64_t functionType) const;
  Ptr<SpriteChild> Hold(int articleId, float scale);

  SpriteAccelerate accelerate;
  Ptr<AnimationController> animationController;
  CharacterSpriteEffectController effectController;
  ECharacterAnimations cacheAnim{};  // to resume after a change of graphic
};

}  // namespace fern
