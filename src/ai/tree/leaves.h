#pragma once

#include <vector>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/node_base.h"

namespace fern {

// A node that does the game's work. It reaches its sprite through Owner, the parameters that the whole tree shares
// through Tree, and its own settings through Setting.
class NodeLeaf : public NodeBase {
 protected:
  ISprite* GetOwner() const { return Tree().GetOwner(); }
  // The sprite as a T. Where it is none, the first gives null and the second throws NullError.
  template <class T, class Sprite = ISprite>
  T* OwnerAs() const {
    return dynamic_cast<T*>(static_cast<Sprite*>(GetOwner()));
  }
  template <class T>
  T& Owner() const {
    return Require(OwnerAs<T>());
  }

  template <class T>
  T Setting(const TreeParameter<T>& name, std::type_identity_t<T> fallback = {}) const {
    const ParameterValue* setting = FindSetting(name);
    return setting ? setting->Field<T>() : fallback;
  }
  // Null when the description does not give it.
  const ParameterValue* FindSetting(const ParameterName& name) const;
};

// The base of every action leaf. DoAction runs on each tick until it gives something other than Running.
class ActionBase : public NodeLeaf {
 public:
  NODE_TYPE NodeType() const final { return NODE_TYPE::ACTION; }

 protected:
  virtual ResultType DoAction() { return ResultType::Success; }

 private:
  ResultType Execute() final { return DoAction(); }
};

// The base of every condition leaf.
class ConditionBase : public NodeLeaf {
 public:
  NODE_TYPE NodeType() const final { return NODE_TYPE::CONDITION; }

 protected:
  virtual ResultType Condition() { return ResultType::Success; }
  // Whether the node's authored comparisons pass: all of any one group, or there are no groups.
  bool ComparisonsPass();

 private:
  struct Comparison {
    const NodeParameter* parameter = nullptr;
    int slot = ConditionCheck::kNoSlot;
  };

  ResultType Execute() final { return Condition(); }
  void ResolveGroups();

  std::vector<std::vector<Comparison>> groupList;
};

// The condition that only compares tree parameters.
class NodeConditionCustom final : public ConditionBase {
  ResultType Condition() override { return SuccessIf(ComparisonsPass()); }
  bool Quiet() const override { return true; }
};

}  // namespace fern
