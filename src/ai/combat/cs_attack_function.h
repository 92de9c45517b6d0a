#pragma once

#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;

// A creature's attack: it walks up to its target and swings at it, a shot every few seconds, while the target is in
// reach.
class CSAttackFunction final : public IAIFunction, public IAIFunctionCSAttack {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;

  FunctionResultType Attack() override;
  void OnUpdate(float dt) override { cd -= dt; }
  bool IsInCD() const { return cd > 0; }
  bool MoveTarget(MoveTargetData& data) override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int) override {}
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool) override { return true; }
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;

  // Whether it may start an attack: a person or hero needs the stamina for one.
  bool CanDoAttack() const;

 private:
  bool TargetInReach() const;
  void Swing();

  CharacterSprite* owner = nullptr;
  int targetID = -1;
  float cd = 0;  // seconds until the next swing
};

}  // namespace fern
