#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ai/tree/condition_check.h"
#include "base/object.h"

namespace fern {

class BehaviorTreeData;
class ISprite;
class NodeBase;
class SpriteBTUpdateManager;

// Why a sprite was told to do a function. A tree that was never told reads 0.
enum class DecisionReason { BySelfWhenIdle = 1, Opreation, MissionAlloc, Failed, PreTaskDone, LoadingGame, ForRest };

// The parameters through which the game steers a tree. Their names are in bt_constant.h.
class BTBase : public Object {
 public:
  template <class T>
  void UpdateParameter(const TreeParameter<T>& name, const std::type_identity_t<T>& value) {
    store.Write(name, value);
  }
  // False, leaving `value` alone, for a name that was neither declared nor written.
  template <class T>
  bool GetParameterValue(const TreeParameter<T>& name, T& value) const {
    const ParameterValue* stored = store.Find(name.key);
    if (stored) value = stored->Field<T>();
    return stored != nullptr;
  }
  // Zero, false or empty for such a name.
  template <class T>
  T Parameter(const TreeParameter<T>& name) const {
    T value{};
    GetParameterValue(name, value);
    return value;
  }

  const ConditionCheck& Parameters() const { return store; }

 protected:
  ConditionCheck store;
};

// One sprite's behaviour tree, built from a description.
class BTConcrete final : public BTBase, private ParameterWatcher {
 public:
  static constexpr int64_t kAllFunctions = std::numeric_limits<int64_t>::max();

  // Sub-trees for functions that are not in `aiFunction` are left out. An unknown `aiConfig` runs nothing.
  BTConcrete(ISprite* sprite, int64_t aiFunction, std::string_view aiConfig);
  ~BTConcrete() override;

  // A tree whose root has finished starts again on the next tick. Parameters keep their values throughout.
  //
  // A tick that went only through nodes that read nothing but the parameters, each entered afresh, and that finished,
  // leaves the tree as it found it; until a parameter changes, the next tick would do exactly the same, so it is
  // skipped. On a large map most articles wait like that for a tap.
  void Update();
  void Exit();
  void Release();
  // Whether the next tick would be skipped, as described above.
  bool IsResting() const { return resting && restingSince == store.Changes(); }

  // A resting tree is passed over by the ticker without being looked at, so the tree tells it, once, when that ends:
  // when a parameter changes, or the tree is ticked from elsewhere, left, let go or taken from its sprite.
  void RestIn(SpriteBTUpdateManager& ticker, int spriteId);
  void Rouse();
  // The owner's own tick, resting on the parameters as they are, hears once when they change next; null forgets it.
  void WatchParameters(ParameterWatcher* owner);

  ISprite* GetOwner() const { return owner; }
  // For the nodes: this tick did something that the next one may not repeat.
  void Stir() { stirred = true; }
  // Something that a quiet leaf reads, other than a parameter, has changed.
  void Wake() { store.Touch(); }

  // What the sprite is to do next, and why.
  void DoFunction(int64_t functionType, DecisionReason reason);
  int64_t GetDoFunctionType() const;
  DecisionReason GetDoFunctionReason() const;

  // Fresh nodes for a description, sharing this tree's owner and parameters; empty for an unknown name.
  Ptr<NodeBase> AnalysisTree(std::string_view name, int64_t aiFunction, int depth = 0);

 private:
  Ptr<NodeBase> AnalysisNode(const BehaviorTreeData& data, int nodeId, int64_t aiFunction, int depth);

  ISprite* owner;
  std::vector<Ptr<BehaviorTreeData>> descriptions;  // the nodes point into these
  Ptr<NodeBase> rootNode;
  void OnParametersChanged() override;

  bool stirred = true;
  bool resting = false;
  uint64_t restingSince = 0;  // the store's changes when it came to rest
  Ref<SpriteBTUpdateManager> restingIn;
  int restingAs = 0;  // the sprite id that the ticker knows it by
  bool toldTicker = false;
  ParameterWatcher* ownerWatch = nullptr;
};

}  // namespace fern
