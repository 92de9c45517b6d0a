#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NABeInlayFunction;
class NAInlayFunction;
class NormalArticle;

// A tap on an inlay host: before any piece is on the map it says what the host needs; while it is being filled it
// shows the nearest piece.
class NAActionClickInlay final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NAInlayFunction> _function;
};

// A tap on a piece sends it into its host.
class NAActionClickBeInlay final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  NormalArticle* _normalArticle = nullptr;
  Ptr<NABeInlayFunction> _function;
};

void RegisterInlayFunctions(ConfigAIFunction& registry);
void RegisterInlayLeaves(BehaviorConfigNode& registry);

}  // namespace fern
