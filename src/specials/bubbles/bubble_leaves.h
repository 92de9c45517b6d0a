#pragma once

#include "ai/tree/leaves.h"
#include "base/geometry.h"

namespace fern {

class BehaviorConfigNode;
class BubbleArticle;
class BubbleClickFunction;

// The bubble that owns the leaf and its click function. Both must be there: anything else is a fault of the map's data.
class BubbleLeaf : public ActionBase {
 protected:
  void OnEnter() override;

  BubbleArticle* bubbleArticle = nullptr;
  Ptr<BubbleClickFunction> function;
};

// Pops the bubble, which must not have popped yet.
class BubbleActionClick final : public BubbleLeaf {
  ResultType DoAction() override;
};

// Whether something that it holds would find room.
class BubbleConditionClickDrop final : public ConditionBase {
  void OnEnter() override;
  ResultType Condition() override;

  BubbleArticle* bubbleArticle = nullptr;
  Ptr<BubbleClickFunction> function;
};

// A new super bubble shows itself on a free cell, with the camera on it.
class BubbleActionSuperBirth final : public BubbleLeaf {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnExit() override;

  bool cellResult = false;
  Cell coordinate{0, 0};
};

// A super bubble pops by itself once its first item finds room.
class BubbleActionSuperDrop final : public BubbleLeaf {
  void OnEnter() override;
  ResultType DoAction() override;

  bool cellResult = false;
  Cell coordinate{0, 0};
};

// The popped super bubble floats up off the screen.
class BubbleActionSuperDropDead final : public BubbleLeaf {
  void OnEnter() override;
  ResultType DoAction() override;

  Vec3 position{0};
  Vec3 moveDir{0, 1, 0};
  float speed = 2;  // world units a second
};

// A super bubble from the save moves onto a free cell when the map is entered.
class BubbleActionSuperEntryLevelMove final : public BubbleLeaf {
  void OnEnter() override;
  ResultType DoAction() override;
  void OnExit() override;

  bool cellResult = false;
  Cell coordinate{0, 0};
};

void RegisterBubbleLeaves(BehaviorConfigNode& registry);

}  // namespace fern
