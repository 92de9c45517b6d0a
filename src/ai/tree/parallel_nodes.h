#pragma once

#include <cstdint>

#include "ai/tree/node_base.h"

// The composites and decorators that go through all their children on every tick. A child that has finished starts
// again on the next one.
namespace fern {

// Exits, with itself, every child that has been running at some time since it was entered.
class NodeConcurrent : public NodeComposite {
 protected:
  struct Tally {
    int successes = 0;
    int failures = 0;
    ResultType last = ResultType::Fail;
  };

  void OnEnter() override { runningNode = 0; }
  void OnExit() override;
  bool Quiet() const override { return true; }
  Tally TickAll();
  // Whether some child gave the result, in which case those after it were not ticked.
  bool TickUntil(ResultType wanted, Tally& tally);

  uint32_t runningNode = 0;  // a bit for each child

 private:
  ResultType TickChild(int index, Tally& tally);
};

// Fails as soon as one child does; succeeds when all do in one tick.
class NodeParallel final : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::PARALLEL; }

 private:
  ResultType Execute() override;
};

// Succeeds as soon as one child does; fails only if none has ever been running.
class NodeParallelSelect final : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::PARALLEL_SELECT; }

 private:
  ResultType Execute() override;
};

// Runs until all children agree in one tick.
class NodeParallelAll final : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::PARALLEL_ALL; }

 private:
  ResultType Execute() override;
};

// Swaps success and failure.
class NodeDecoratorInverter final : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::DECORATOR_INVERTER; }

 private:
  ResultType Execute() override;
};

// Runs for a number of ticks, whatever the child gives.
class NodeDecoratorRepeat final : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::DECORATOR_REPEAT; }

 private:
  void OnEnter() override;
  ResultType Execute() override;

  int64_t executeCount = 0;
};

// Gives one result, whatever the child gives.
template <NODE_TYPE kType, ResultType kResult>
class NodeDecoratorReturnConst : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return kType; }

 private:
  ResultType Execute() override {
    TickAll();
    return kResult;
  }
};

class NodeDecoratorReturnFail final
    : public NodeDecoratorReturnConst<NODE_TYPE::DECORATOR_RETURN_FAIL, ResultType::Fail> {};
class NodeDecoratorReturnSuccess final
    : public NodeDecoratorReturnConst<NODE_TYPE::DECORATOR_RETURN_SUCCESS, ResultType::Success> {};

// Tries the child on every tick, and succeeds once it gives the desired result.
template <NODE_TYPE kType, ResultType kDesired>
class NodeDecoratorUntil : public NodeConcurrent {
 public:
  NODE_TYPE NodeType() const override { return kType; }

 private:
  ResultType Execute() override {
    Tally tally;
    return TickUntil(kDesired, tally) ? ResultType::Success : ResultType::Running;
  }
};

class NodeDecoratorUntilFail final : public NodeDecoratorUntil<NODE_TYPE::DECORATOR_UNTIL_FAIL, ResultType::Fail> {};
class NodeDecoratorUntilSuccess final
    : public NodeDecoratorUntil<NODE_TYPE::DECORATOR_UNTIL_SUCCESS, ResultType::Success> {};

}  // namespace fern
