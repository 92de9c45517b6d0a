#pragma once

#include <cstdint>

#include "ai/functions/ai_function.h"
#include "ai/tree/parameter_echo.h"

namespace fern {

class BaseSprite;
class IAIInstance;

// An article's side of a thunder cloud that clings to it: its tree hears how many cling, and the creatures working
// on it are sent away when one mounts it.
class NABeThunderAdhereFunction : public IAIFunction, public IAIFunctionBind, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  // The tree holds the count that the relations give.
  bool Settled() const override;

  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int) override {}
  void UnBindCA(int) override {}
  // An article carries one cloud at most.
  bool IsBinderNotLimit(bool justIncludeDoing) override;

  // The cloud lets go.
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

 private:
  int CloudCount() const;

  IAIInstance* _iAiInstance = nullptr;
  BaseSprite* _sprite = nullptr;
  ParameterEcho<uint64_t> counted;  // from the relations as they were
};

}  // namespace fern
