#pragma once

#include "ai/characters/move_target_data.h"
#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"

namespace fern {

class CharacterSprite;
class SpriteMoveFunction;

// Walks the creature to where the function named by its MoveTo setting wants it, and checks once a second whether that
// place has moved.
class CSActionMove final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  void GetMoveTo();
  void ShowTips();

  CharacterSprite* _characterSprite = nullptr;
  Ptr<SpriteMoveFunction> function;
  IAIFunctionCSMoveTarget* iAIMoveTarget = nullptr;
  Ptr<IAIFunction> iAIMoveTargetHolder;  // keeps the provider alive while it is asked
  int _moveTo = 0;
  float _nextCheckTargetPosTime = 0;
  MoveTargetData moveData;
};

}  // namespace fern
