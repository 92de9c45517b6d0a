#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NADragonRoomFunction;
class NormalArticle;

// A rest home spends its pool of time on the creatures resting in it.
class NAActionRecoverSleep final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<NADragonRoomFunction> function;
};

// Succeeds while creatures are in the house or on the way, and runs while it is empty.
class NAActionStayHome final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* owner = nullptr;
};

void RegisterLodgingFunctions(ConfigAIFunction& registry);
void RegisterLodgingLeaves(BehaviorConfigNode& registry);

}  // namespace fern
