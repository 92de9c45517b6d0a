#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"

// One ability of one sprite, and the contracts through which the rest of the game talks to whichever abilities offer
// them. A leaf that drives one particular ability asks for its class.
namespace fern {

class BTConcrete;
class ISprite;
struct AdjustData;
struct MoveTargetData;
struct ProgressArgs;
enum class DecisionReason;

// What one step of work came to.
enum class FunctionResultType { Doing, Done, Interrupted, Error };

// What an article says when it is offered another.
enum class EatResult { CantEatThis = 1, CantEatNow, HasEaten, CantProcess };

// The state and timers of one ability. Its sprite owns it, and calls exactly one of OnDead and OnReleaseLevel.
class IAIFunction : public Object {
 public:
  // The functions that stand before this one in the registry can already be found through the sprite.
  virtual void Init(ISprite& sprite) = 0;
  // The sprite turns to something else.
  virtual void Interrupt() {}
  virtual void OnDead() {}
  virtual void OnReleaseLevel() {}
};

// Ticked every frame while its sprite may act.
class IAIFunctionUpdate {
 public:
  virtual ~IAIFunctionUpdate() = default;
  virtual void OnUpdate(float dt) = 0;
  // Whether OnUpdate would change nothing now, and would go on changing nothing until a parameter of the sprite's tree
  // or one of the sprite's relations changes. An article whose ticking functions all say so may rest.
  virtual bool Settled() const { return false; }
};

// One side of a relation between a character and its target; the ids are the partner's.
class IAIFunctionBind {
 public:
  virtual ~IAIFunctionBind() = default;
  virtual void BindCA(int id, DecisionReason reason) = 0;
  // The partner has arrived, and work starts.
  virtual void ReadyCA(int id) = 0;
  virtual void UnBindCA(int id) = 0;
  // Whether there is room for one more partner, counting all who are bound or only those at work.
  virtual bool IsBinderNotLimit(bool /*justIncludeDoing*/) { return true; }
};

// Holds the target that a decision chose, until the character has bound itself to it.
class IAIFunctionHasExpectedTarget {
 public:
  virtual ~IAIFunctionHasExpectedTarget() = default;
  virtual void TriggerNewID(int id) {
    exceptedTargetID = id;
    triggered = true;
  }
  virtual void ResetTrigger() { triggered = false; }
  int ExceptedTargetID() const { return exceptedTargetID; }
  bool IsTrigger() const { return triggered; }

 protected:
  int exceptedTargetID = -1;
  bool triggered = false;
};

// Both partners hear how their shared work is going.
class IAITaskProgress {
 public:
  virtual ~IAITaskProgress() = default;
  virtual void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                            FunctionResultType res) = 0;
};

class IAIArticleClickListener {
 public:
  virtual ~IAIArticleClickListener() = default;
  virtual void OnClick() = 0;
};

// Called once, when the article's tree first reaches the function.
class IAIFunctionFirstEnter {
 public:
  virtual ~IAIFunctionFirstEnter() = default;
  virtual void FirstEnter() = 0;
};

// Catches up on time spent away, in steps of at most five seconds. A sprite passes the calls on to the items that were
// added to it.
class IAccelerateElapseTime {
 public:
  virtual ~IAccelerateElapseTime() = default;
  // `elapseTime` is all that is still to come. False when there is nothing more to catch up on.
  virtual bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) = 0;
  virtual void AddAccelerateItem(IAccelerateElapseTime& /*item*/) {}
  virtual void ClearAccelerate() {}
};

class ICanAdjustTimeByMergeCloud {
 public:
  virtual ~ICanAdjustTimeByMergeCloud() = default;
  // Whether a running timer was shortened.
  virtual bool TryAdjustTime(const AdjustData& data) = 0;
};

// An article that takes in another which is dragged onto it.
class IAIArticleNeedEat {
 public:
  virtual ~IAIArticleNeedEat() = default;
  virtual EatResult TryEat(int senderID) = 0;
  // Only asks.
  virtual EatResult CheckEatResult(int senderID) = 0;
};

// Tells the character's movement where this work is.
class IAIFunctionCSMoveTarget {
 public:
  virtual ~IAIFunctionCSMoveTarget() = default;
  virtual bool MoveTarget(MoveTargetData& data) = 0;
};

class IAIDragFunction {
 public:
  virtual ~IAIDragFunction() = default;
  virtual void Drag(Vec3 position) = 0;
  virtual void Drop(Cell cell) = 0;
};

class IBeAttack {
 public:
  virtual ~IBeAttack() = default;
  virtual void BeAttack(float damage) = 0;
};

// A drop function that a condition can ask, before anything falls, whether there is room for what it would drop.
class IAIDropCellCheck {
 public:
  virtual ~IAIDropCellCheck() = default;
  // Starts the trial; the answer comes through TryDropResult, or through `answer` as (index, 1 or 0). False when there
  // is nothing to try.
  virtual bool TryDrop(const Action<int, int>& answer) = 0;
  virtual void TryDropResult(int index, bool value) = 0;
};

// The function that walks a character along a route.
class IAIFunctionCSMove {
 public:
  virtual ~IAIFunctionCSMove() = default;
  virtual void ResetRoute(const MoveTargetData& moveData) = 0;
  virtual FunctionResultType Move() = 0;
};

// A function that can describe itself on the debug overlay.
class IUIDebugInfo {
 public:
  virtual ~IUIDebugInfo() = default;
};

}  // namespace fern
