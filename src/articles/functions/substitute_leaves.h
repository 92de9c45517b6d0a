#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NormalArticle;

// Runs while an article waits to turn into another, and succeeds once it has: its new form is then owed at its death.
class NAActionSubstitute final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* owner = nullptr;
};

void RegisterSubstituteFunctions(ConfigAIFunction& registry);
void RegisterSubstituteLeaves(BehaviorConfigNode& registry);

}  // namespace fern
