/*
 * Abstract interfaces through which a behaviour-tree leaf drives one ability of a sprite without
 * knowing its concrete class. A leaf asks the sprite for the function under a bit, cast to the
 * role it needs, and steps it through a method that returns a FunctionResultType. The contracts a
 * role inherits decide how the rest of the sprite treats the function: IAIFunctionUpdate puts it
 * on the ticking list, and IAITaskProgress makes it answer GetTaskProgress. The roles hold no
 * state.
 */
#pragma once

#include "ai/functions/ai_function.h"

// What each kind of ability offers its leaves, beyond the contracts that it shares with others. A function class
// derives from IAIFunction and from its role:
//
//   class CSBuildFunction : public IAIFunction, public IAIFunctionCSBuild { ... };
//
// The roles do not derive from IAIFunction, and share their contracts virtually, so that a class may take on two.
namespace fern {

// An opaque declaration is enough to pass the value along. It fixes the underlying type as int, so
// the full definition must keep int too.
enum class SubstituteType;

// A character's side of the work.

class IAIFunctionCSAttack : public virtual IAIFunctionCSMoveTarget,
                            public virtual IAIFunctionBind,
                            public virtual IAIFunctionUpdate,
                            public virtual IAIFunctionHasExpectedTarget,
                            public virtual IAITaskProgress {
 public:
  // One step of the work, not the whole of it. Passed through StepResult, Doing keeps the calling
  // leaf running, Done ends it in success and any other answer in failure.
  virtual FunctionResultType Attack() = 0;
};

// The passive side of a fight has neither a move target nor an expected target. IBeAttack is
// shared with IAIFunctionNABeAttacked, so code that needs only that contract can treat both alike.
class IAIFunctionMBeAttacked : public virtual IAIFunctionBind,
                               public virtual IAITaskProgress,
                               public virtual IBeAttack {
 public:
  virtual FunctionResultType BeAttacked() = 0;
};

class IAIFunctionCSBuild : public virtual IAIFunctionCSMoveTarget,
                           public virtual IAIFunctionBind,
                           public virtual IAIFunctionHasExpectedTarget,
                           public virtual IAITaskProgress {
 public:
  virtual FunctionResultType Build() = 0;
};

class IAIFunctionCSCollect : public virtual IAIFunctionBind,
                             public virtual IAIFunctionCSMoveTarget,
                             public virtual IAIFunctionHasExpectedTarget,
                             public virtual IAITaskProgress {
 public:
  virtual FunctionResultType Collect() = 0;
};

class IAIFunctionCSDrop {
 public:
  // This role has no contract beneath it that could bring a virtual destructor, so it declares its
  // own; deleting through the role would otherwise be undefined.
  virtual ~IAIFunctionCSDrop() = default;
  virtual void SetDropSprite(int dropSpriteID) = 0;
};

// Adds no method, yet is a type of its own: a cast to it singles out idling from the other
// functions that have a move target.
class IAIFunctionCSIdle : public virtual IAIFunctionCSMoveTarget {};

class IAIFunctionCSSleep : public virtual IAIFunctionBind,
                           public virtual IAIFunctionCSMoveTarget,
                           public virtual IAIFunctionHasExpectedTarget,
                           public virtual IAITaskProgress {
 public:
  virtual FunctionResultType Sleep() = 0;
  virtual void Clear() = 0;
  // The home that it would go to, if there is one.
  virtual bool TryGetHome(int& normalArticleID) = 0;
};

// Unlike IAIFunctionCSSleep, this role carries no IAITaskProgress, so GetTaskProgress answers null
// for it unless the concrete class adds that contract.
class IAIFunctionCSStayHome : public virtual IAIFunctionBind,
                              public virtual IAIFunctionCSMoveTarget,
                              public virtual IAIFunctionHasExpectedTarget {
 public:
  virtual FunctionResultType Stay() = 0;
};

// A monster's.

class IAIFunctionCSMPollute : public virtual IAIFunctionUpdate, public virtual IAIFunctionCSMoveTarget {
 public:
  virtual FunctionResultType Pollute() = 0;
  // To be called before the tree turns to polluting, as MActionPolluteDecision does, so that the
  // cell is known at the first Pollute step.
  virtual void SetTargetCell(Cell cell) = 0;
};

// The target arrives through IAIFunctionHasExpectedTarget: MActionStealDecision names the article
// with TriggerNewID, and MActionSteal then steps Steal until it stops answering Doing.
class IAIFunctionCSMSteal : public virtual IAIFunctionBind,
                            public virtual IAIFunctionUpdate,
                            public virtual IAIFunctionCSMoveTarget,
                            public virtual IAIFunctionHasExpectedTarget,
                            public virtual IAITaskProgress {
 public:
  virtual FunctionResultType Steal() = 0;
};

// An article's.

class IAIFunctionNABeAttacked : public virtual IAIFunctionBind,
                                public virtual IAITaskProgress,
                                public virtual IBeAttack {
 public:
  virtual FunctionResultType BeAttacked() = 0;
};

class IAIFunctionNABeStolen : public virtual IAIFunctionBind, public virtual IAITaskProgress {
 public:
  virtual FunctionResultType BeStolen() = 0;
};

// IAIFunctionUpdate has OnUpdate run each time the instance updates its functions, beside the
// Build steps, and makes this function's Settled count in FunctionsSettled.
class IAIFunctionNABuild : public virtual IAIFunctionBind,
                           public virtual IAITaskProgress,
                           public virtual IAIFunctionUpdate {
 public:
  virtual FunctionResultType Build() = 0;
  virtual bool IsDone() = 0;
};

// Without IAIFunctionBind and IAITaskProgress this role offers no partner and no progress to ask
// for; it advances through OnUpdate, clicks and accelerated time instead.
class IAIFunctionNABuildNoBind : public virtual IAIFunctionUpdate,
                                 public virtual IAIArticleNeedEat,
                                 public virtual IAIArticleClickListener,
                                 public virtual IAccelerateElapseTime,
                                 public virtual IAIFunctionFirstEnter {
 public:
  virtual FunctionResultType Build() = 0;
  virtual void StartFastForward(int spriteID, bool targetNeedMove) = 0;
  virtual void Active() = 0;
};

class IAIFunctionNACollect : public virtual IAIFunctionBind,
                             public virtual IAITaskProgress,
                             public virtual ICanAdjustTimeByMergeCloud,
                             public virtual IAIFunctionUpdate {
 public:
  virtual FunctionResultType Collect() = 0;
  virtual FunctionResultType Recover() = 0;
};

// Crops, felling and miracle harvests all wait for their moment and then report it.
class IAIFunctionNACrop : public virtual IAIFunctionUpdate,
                          public virtual IAIArticleClickListener,
                          public virtual IAccelerateElapseTime,
                          public virtual IAIFunctionFirstEnter {
 public:
  virtual FunctionResultType CheckStatus() = 0;
};

// Has the same contracts and method as IAIFunctionNACrop, but stays a separate type so that a cast
// to one role never matches a function of the other.
class IAIFunctionNALop : public virtual IAIFunctionUpdate,
                         public virtual IAIArticleClickListener,
                         public virtual IAccelerateElapseTime,
                         public virtual IAIFunctionFirstEnter {
 public:
  virtual FunctionResultType CheckStatus() = 0;
};

class IAIFunctionMiracleReap : public virtual IAIFunctionUpdate,
                               public virtual IAIArticleClickListener,
                               public virtual IAccelerateElapseTime,
                               public virtual IAIFunctionFirstEnter {
 public:
  virtual FunctionResultType CheckStatus() = 0;
};

class IAIFunctionNADeadBylimit : public virtual IAIFunctionUpdate, public virtual IAccelerateElapseTime {
 public:
  virtual void OnDeadMsg(int matrixID) = 0;
};

class IAIFunctionNAFastForwardBuild : public virtual IAIFunctionUpdate, public virtual IAIArticleClickListener {
 public:
  virtual void FastForward(int spriteID, bool needMove) = 0;
};

class IAIFunctionNAFeed : public virtual IAIFunctionUpdate, public virtual IAIArticleClickListener {
 public:
  virtual bool CanFeed() = 0;
  virtual void ShowHud() = 0;
  virtual bool IsShowing() = 0;
  virtual void ExitShowing() = 0;
};

// Carries no IAIFunctionUpdate, so the role alone does not get its function ticked; it acts when
// clicked or when TrySubstitute is called.
class IAIFunctionSubstitute : public virtual IAIArticleClickListener {
 public:
  virtual void SetFlag(SubstituteType type) = 0;
  virtual FunctionResultType TrySubstitute() = 0;
};

class IAIFunctionNAUnLockCell {
 public:
  virtual ~IAIFunctionNAUnLockCell() = default;
  virtual void UnLock() = 0;
  virtual bool NeedFollowCure(Cell cell) = 0;
};

}  // namespace fern
