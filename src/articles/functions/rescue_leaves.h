#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NARescueFunction;
class NormalArticle;

// A tap on a captor starts its rescue, once it has its key.
class NAActionRescueClick final : public ActionBase {
  void OnEnter() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NARescueFunction> _function;
};

void RegisterRescueFunctions(ConfigAIFunction& registry);
void RegisterRescueLeaves(BehaviorConfigNode& registry);

}  // namespace fern
