#pragma once

#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;
class EffectEntity;
class FixedRandom;

// A monster's pollution: it walks to a healthy cell, stands on it a while and fouls it, unless the cell stops being
// healthy first.
class MonsterPolluteFunction final : public IAIFunction, public IAIFunctionCSMPollute {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  void SetTargetCell(Cell target) override;
  bool MoveTarget(MoveTargetData& data) override;
  void OnUpdate(float dt) override;
  FunctionResultType Pollute() override;

 private:
  void ReopenGate();
  void StartEffects();
  void StopEffects();

  CharacterSprite* owner = nullptr;
  Ptr<FixedRandom> random;
  Cell cell{0, 0};
  bool IsPolluting = false;
  bool chosen = false;  // a cell is chosen and the gate stays shut until the pollution ends
  float needTime = 0;
  Ptr<EffectEntity> landEffect;
};

}  // namespace fern
