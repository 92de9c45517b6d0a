#pragma once

#include <memory>
#include <string>

#include "tutorial/tutorial_conditions.h"

namespace fern {

// One row of the trigger table: when its tutorial may start, and where the tutorial begins.
class TutorialTrigger {
 public:
  // Tests the kind and numbers, then the scene and level, then the completions so far.
  bool CheckCondition(TutorialTriggerKind trigger, int param1, int param2, TriggerScene scene, int levelId) const;
  TutorialTriggerKind Trigger() const;

  std::string Id;
  int FirstStepId = -1;
  int RelateId = -1;
  int Param1 = 0;
  int Param2 = 0;
  int CDTime = 0;
  bool SaveImmediately = false;

  std::unique_ptr<TriggerCondition> triggerCondition;
  std::unique_ptr<SceneCondition> sceneCondition;
  std::unique_ptr<CountCondition> countCondition;
};

// Builds the trigger of a row of "table_tutorial_triggers". A row that lacks a number is refused with ParseError.
std::unique_ptr<TutorialTrigger> CreateTutorialTrigger(const std::string& id);

}  // namespace fern
