#pragma once

#include <vector>

#include "ai/combat/bound_attackers.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;

// A creature's side of being attacked: who attacks it, and what its hits do. A monster that runs out of health dies
// and drops its loot; a person or hero only loses its attackers.
class CSBeAttackFunction final : public IAIFunction, public IAIFunctionMBeAttacked, public IUIDebugInfo {
 public:
  using MonsterAttacker = BoundAttacker;

  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override;

  FunctionResultType BeAttacked() override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool) override { return true; }
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  void BeAttack(float damage) override;

  // Whether it may be attacked now; by an attacker of this type, when the type matters.
  bool CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const;

 private:
  void CountAttackers();

  CharacterSprite* owner = nullptr;
  std::vector<MonsterAttacker> attackers;
};

}  // namespace fern
