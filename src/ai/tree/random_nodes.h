#pragma once

#include <vector>

#include "ai/tree/node_base.h"

// The composites that take their children in a drawn order.
namespace fern {

// Draws children for as long as each gives one result. Every child is drawn once before any is drawn again.
class NodeRandom : public NodeResuming {
 protected:
  explicit NodeRandom(ResultType goOnAfter) : goOn(goOnAfter) {}

  void OnEnter() override { pool.clear(); }
  ResultType Execute() override;
  // A position in the pool, which is not empty.
  virtual int DrawPosition() const;

  std::vector<int> pool;  // the children that have not been drawn yet

 private:
  int GetRandom();

  const ResultType goOn;
};

class NodeRandomSelect final : public NodeRandom {
 public:
  NodeRandomSelect() : NodeRandom(ResultType::Fail) {}
  NODE_TYPE NodeType() const override { return NODE_TYPE::RANDOM; }
};

class NodeRandomSequence final : public NodeRandom {
 public:
  NodeRandomSequence() : NodeRandom(ResultType::Success) {}
  NODE_TYPE NodeType() const override { return NODE_TYPE::RANDOM_SEQUEUECE; }
};

// A random select that weighs each child by its priority.
class NodeRandomPriority final : public NodeRandom {
 public:
  NodeRandomPriority() : NodeRandom(ResultType::Fail) {}
  NODE_TYPE NodeType() const override { return NODE_TYPE::RANDOM_PRIORITY; }

 private:
  int DrawPosition() const override;
};

}  // namespace fern
