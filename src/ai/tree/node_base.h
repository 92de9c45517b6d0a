#pragma once

#include <vector>

#include "ai/tree/node_type.h"
#include "base/object.h"

namespace fern {

class BTConcrete;
struct NodeValue;

// One node of a running behaviour tree.
class NodeBase : public Object {
 public:
  virtual NODE_TYPE NodeType() const = 0;

  // For the builder. The tree and its descriptions outlast their nodes.
  void Attach(BTConcrete& owner, const NodeValue& description);
  const NodeValue& Record() const { return *record; }

  // Enters the node unless it is running, executes it, and exits it unless it goes on running.
  ResultType Tick();
  // Makes the node ready and runs its OnExit, whether or not it was running.
  void Exit();

 protected:
  // Whether a tick of the node reads nothing but the tree's parameters, what its children give and what calls
  // BTConcrete::Wake when it changes, and changes only state of its own that entering it resets. A composite never goes
  // on running by itself; a leaf may, if entering it again would make no difference. Asked once, when it is built.
  virtual bool Quiet() const { return false; }

  virtual void OnEnter() {}
  // Can run again on a node that has already exited, and while the tree is being released.
  virtual void OnExit() {}
  virtual ResultType Execute() = 0;

  BTConcrete& Tree() const { return *tree; }

 private:
  friend class NodeIfJudgeSequence;

  enum class NODE_STATUS { READY, RUNNING };

  BTConcrete* tree = nullptr;
  const NodeValue* record = nullptr;
  NODE_STATUS nodeStatus = NODE_STATUS::READY;
  bool quiet = false;
  bool resumes = false;  // a composite, which goes on where it was
};

// A node with children.
class NodeComposite : public NodeBase {
 public:
  void AddNode(const Ptr<NodeBase>& child) { nodeChildList.push_back(child); }

 protected:
  static constexpr int kNoChild = -1;

  int ChildCount() const { return static_cast<int>(nodeChildList.size()); }
  NodeBase& Child(int index) const { return *nodeChildList[index].Get(); }
  void ClearChild() { nodeChildList.clear(); }

 private:
  std::vector<Ptr<NodeBase>> nodeChildList;
};

// A composite that runs one child at a time, and goes back to the one that is still running.
class NodeResuming : public NodeComposite {
 protected:
  void OnExit() override;
  // Ticks a child, and remembers it if it goes on running.
  ResultType TickChild(int index);

  int lastRunningNode = kNoChild;
};

}  // namespace fern
