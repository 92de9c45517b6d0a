#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NABubbleBigFunction;
class NormalArticle;

// The article in the bubble, which must be an ordinary one, and its bubble function.
class NABubbleBigLeaf : public ActionBase {
 protected:
  void OnEnter() override;

  NormalArticle* normalArticle = nullptr;
  Ptr<NABubbleBigFunction> function;
};

// A tap on a big bubble: the player is asked to pay for it.
class NAActionBubbleBigUnLock final : public NABubbleBigLeaf {
  ResultType DoAction() override;
};

// The paid bubble opens into its article, and its drop falls.
class NAActionBubbleBigOpen final : public NABubbleBigLeaf {
  ResultType DoAction() override;
};

void RegisterBubbleBigLeaves(BehaviorConfigNode& registry);
void RegisterBubbleBigAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
