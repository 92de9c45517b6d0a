#pragma once

#include "ai/functions/ai_function.h"
#include "core/bus/subscriptions.h"

namespace fern {

class CharacterSprite;
class HeroInfoData;
class HeroItemData;

// The hero's rest at its altar once its stamina or health is gone. It also says when the hero's buffs come on and go
// off: while the hero is fit, not bound for an upgrade, and has uses of its buff left.
class CSHeroResetFunction : public IAIFunction,
                            public IAIFunctionBind,
                            public IAITaskProgress,
                            public IAIFunctionCSMoveTarget,
                            public IAIFunctionHasExpectedTarget {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;
  void OnReleaseLevel() override;
  void BindCA(int, DecisionReason) override {}
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  bool MoveTarget(MoveTargetData& data) override;

  // Whether the hero is still being reset on its altar.
  bool ResetHero() const { return _doingCount > 0; }

 private:
  void CheckHeroBuff(int spriteId, bool dead);
  void OnSpChanged(int spriteId, int sp);
  void OnUpgradeIdChanged(int spriteId, int value);
  void OnBuffTimesChanged(int heroType);
  void Stop();

  CharacterSprite* _characterSprite = nullptr;
  int _doingCount = 0;
  Ptr<HeroInfoData> _heroInfoData;
  bool alreadyAddBuff = false;  // what was last announced
  Subscriptions subscriptions;
};

// The hero's walk to its altar for an upgrade that the player ordered; when it is done the hero gives way to its next
// form.
class CSHeroUpgradeFunction : public IAIFunction,
                              public IAIFunctionBind,
                              public IAITaskProgress,
                              public IAIFunctionCSMoveTarget,
                              public IAIFunctionHasExpectedTarget {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void BindCA(int, DecisionReason) override {}
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  bool MoveTarget(MoveTargetData& data) override;

  bool UpgradeProgress() const { return _doingCount > 0; }

 private:
  CharacterSprite* _characterSprite = nullptr;
  int _doingCount = 0;
};

// Refills the uses of the hero's buff every SkillCD seconds.
class CSHeroBuffRecoverFunction : public IAIFunction, public IAIFunctionUpdate, public IAccelerateElapseTime {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  // Refills the uses once the recovery time is over.
  void Recover();

 private:
  CharacterSprite* owner = nullptr;
  int heroType = 0;
  bool needRecover = false;
  Ptr<HeroItemData> heroItemData;
};

}  // namespace fern
