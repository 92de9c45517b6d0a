#pragma once

#include <vector>

#include "ai/combat/bound_attackers.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class NormalArticle;

// An article's side of being attacked: who attacks it, and what its hits do. Beaten to nothing, it dies with its
// attack drop, which waits in the dead-drop queue until its tree lets it die.
class NABeAttackedFunction final : public IAIFunction, public IAIFunctionNABeAttacked, public IUIDebugInfo {
 public:
  using Attacker = BoundAttacker;

  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  FunctionResultType BeAttacked() override;
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  // Whether one more may attack it, counting only those at work when asked.
  bool IsBinderNotLimit(bool justIncludeDoing) override;
  void TaskProgress(int, int, const ProgressArgs&, FunctionResultType) override {}
  void BeAttack(float damage) override;

  // Whether it may be attacked now.
  bool CanBeAttacked(bool justIncludeDoing);

 private:
  int WorkingCount() const;
  void CountAttackers();

  NormalArticle* owner = nullptr;
  std::vector<Attacker> attackers;
};

}  // namespace fern
