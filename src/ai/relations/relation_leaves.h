#pragma once

#include <cstdint>

#include "ai/tree/leaves.h"

// The leaves through which a character's tree ties it to the target that its decision chose, starts the work there,
// and turns to another function.
namespace fern {

class BehaviorConfigNode;
class IAIInstance;

// Binds the character to the expected target of its present function, once, on entry.
class CSMActionBind final : public ActionBase {
  void OnEnter() override;

  int64_t _functionType = -1;
};

// Starts the work once the character has arrived; fails, to be tried again, while the target has no room.
class CSMActionReady final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  int64_t _functionType = -1;
};

// Breaks off the present function and sets the one that its settings name.
class CSMActionChangeToDoFunction final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  int64_t _changeToFunctionType = 0;
  DecisionReason _reason = DecisionReason::BySelfWhenIdle;
};

// Whether a new target was chosen for the present function and is not bound yet.
class CSMConditionHasTargetChanged final : public ConditionBase {
  ResultType Condition() override;
};

void RegisterRelationLeaves(BehaviorConfigNode& registry);

}  // namespace fern
