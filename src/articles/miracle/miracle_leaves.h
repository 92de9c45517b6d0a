#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NASupplyMiracleUpFunction;
class NormalArticle;

// A tap on a miracle that recovers from its harvest shows how far it has come.
class NAActionClickMiracle final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
};

// Moves a miracle's harvest on: from recovery to waiting, and from producing to done. It runs for as long as the
// miracle can be harvested.
class NAActionMiracleReap final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
};

// A tap on a supply article sends it into its miracle.
class NAActionClickSupplyMiracleUp final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NASupplyMiracleUpFunction> _function;
};

void RegisterMiracleFunctions(ConfigAIFunction& registry);
void RegisterMiracleLeaves(BehaviorConfigNode& registry);

}  // namespace fern
