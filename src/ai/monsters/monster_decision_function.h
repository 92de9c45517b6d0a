#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

// Lets a monster's tree rethink what it does at most once a second.
class MonsterDecisionFunction final : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;

  void ResetCD();
  // True until the second since the last decision is over.
  bool CoolDown() const;

 private:
  ISprite* characterSprite = nullptr;
  float _cdTime = 0;  // real time
};

}  // namespace fern
