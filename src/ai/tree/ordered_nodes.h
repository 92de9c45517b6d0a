#pragma once

#include "ai/tree/node_base.h"

// The composites that take their children in the authored order, one at a time.
namespace fern {

// Goes through the children for as long as each gives one result. A running child is resumed without looking at those
// before it again.
class NodeInOrder : public NodeResuming {
 protected:
  explicit NodeInOrder(ResultType goOnAfter) : goOn(goOnAfter) {}
  ResultType Execute() override;
  bool Quiet() const override { return true; }

 private:
  const ResultType goOn;
};

// Succeeds with the first child that does.
class NodeSelect final : public NodeInOrder {
 public:
  NodeSelect() : NodeInOrder(ResultType::Fail) {}
  NODE_TYPE NodeType() const override { return NODE_TYPE::SELECT; }
};

// Fails with the first child that does.
class NodeSequence final : public NodeInOrder {
 public:
  NodeSequence() : NodeInOrder(ResultType::Success) {}
  NODE_TYPE NodeType() const override { return NODE_TYPE::SEQUENCE; }
};

// Runs its first child.
class NodeSubTree : public NodeResuming {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::SUB_TREE; }

 protected:
  ResultType Execute() override;
  bool Quiet() const override { return true; }
};

// The first child judges, and its result selects one of the others. A judge that is still running counts as failure.
class NodeIfJudge : public NodeResuming {
 protected:
  // Asks the judge and runs the branch, leaving any other branch first.
  ResultType Execute() override;
  bool Quiet() const override { return true; }

 private:
  int FindBranch(ResultType verdict) const;
};

// Asks the judge on every tick, so that a branch can be interrupted.
class NodeIfJudgeParallel final : public NodeIfJudge {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::IF_JUDEG_PARALLEL; }
};

// Asks the judge once, and sees the branch through.
class NodeIfJudgeSequence final : public NodeIfJudge {
 public:
  NODE_TYPE NodeType() const override { return NODE_TYPE::IF_JUDEG_SEQUENCE; }

 private:
  ResultType Execute() override;
};

}  // namespace fern
