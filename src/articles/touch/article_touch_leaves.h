#pragma once

#include "ai/tree/leaves.h"

namespace fern {

class BehaviorConfigNode;
class ConfigAIFunction;
class NADragFunction;

// Holds the tree while the player drags the article.
class NAActionDrag final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override { return ResultType::Running; }
  void OnExit() override;

  Ptr<NADragFunction> function;
};

// Lets go of a dragged article where it was dropped.
class NAActionDrop final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  Ptr<NADragFunction> function;
};

// Tells the article's functions that listen for taps, and a magic book's readers.
class NAActionClick final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  int _spriteId = -1;
};

// With those of the articles that a tap uses up or upgrades.
void RegisterTouchLeaves(BehaviorConfigNode& registry);
void RegisterTouchAIFunctions(ConfigAIFunction& registry);

}  // namespace fern
