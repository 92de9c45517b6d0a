#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NABubbleBigFunction;
class NormalArticle;

// A tap on a big bubble: the player is asked to pay for it.
class NAActionBubbleBigUnLock final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* normalArticle = nullptr;
  Ptr<NABubbleBigFunction> function;
};

// The paid bubble opens into its article, and its drop falls.
class NAActionBubbleBigOpen final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* normalArticle = nullptr;
  Ptr<NABubbleBigFunction> function;
};

void RegisterBubbleBigLeaves(BehaviorConfigNode& registry);
void RegisterBubbleBigAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
