#pragma once

#include "ai/functions/ai_function_roles.h"

namespace fern {

class ConfigAIFunction;
class NormalArticle;

// An article of a family that lives only for a while. The family's head, the matrix (whose row names itself as its
// matrix), counts the family's life down, across time away too; when it runs out, every member of the map that names
// it dies with it, leaving none of its death drops.
class NADeadByLimitFunction final : public IAIFunction, public IAIFunctionNADeadBylimit {
 public:
  void OnDeadMsg(int matrixID) override;
  void Init(ISprite& sprite) override;
  void OnDead() override { owner = nullptr; }
  void OnReleaseLevel() override { owner = nullptr; }
  void OnUpdate(float dt) override;
  // Time away shortens the saved life of matrix and members alike; the matrix's next update ends it.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;

  bool IsMatrixProps() const;
  bool HasDeadTime() const;

 private:
  void SendDeadMsg();
  void ToDying();

  NormalArticle* owner = nullptr;
};

void RegisterDeadByLimitFunctions(ConfigAIFunction& registry);

}  // namespace fern
