/*
 * Builds a sprite's node tree from a named description, ticks it, and skips ticks that would
 * repeat the last one. AnalysisTree and AnalysisNode call each other to expand children and
 * inserted descriptions, which share one parameter store. Update decides after a tick whether the
 * tree rests; RestIn then hooks it to the store, so that the next change reaches
 * OnParametersChanged, which wakes the ticker through Rouse.
 */
#include "ai/tree/bt_concrete.h"

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/behavior_tree_data.h"
#include "ai/tree/bt_constant.h"
#include "ai/tree/node_base.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "config/data_center.h"

namespace fern {
namespace {

// Only a description that contains itself gets this deep.
constexpr int kDeepest = 64;

// With aiFunction 6 a sub-tree of mask 4 stays (6 & 4 = 4), with 3 it goes (3 & 4 = 0); the
// default mask -1 keeps it for every owner.
bool AppliesTo(const NodeValue& record, int64_t aiFunction) {
  return record.NodeType != NODE_TYPE::SUB_TREE || record.subTreeValue <= 0 || (aiFunction & record.subTreeValue) > 0;
}

}  // namespace

BTConcrete::BTConcrete(ISprite* sprite, int64_t aiFunction, std::string_view aiConfig) : owner(sprite) {
  rootNode = AnalysisTree(aiConfig, aiFunction);
}

BTConcrete::~BTConcrete() { Rouse(); }

void BTConcrete::Update() {
  if (!rootNode) return;
  if (IsResting()) return;
  Rouse();
  resting = false;
  stirred = false;
  // Read before the tick, so that a write by the tree's own nodes also keeps it from resting.
  const uint64_t changes = store.Changes();
  const ResultType result = rootNode->Tick();
  resting = !stirred && result != ResultType::Running && changes == store.Changes();
  restingSince = changes;
}

void BTConcrete::Exit() {
  resting = false;
  Rouse();
  if (rootNode) rootNode->Exit();
}

void BTConcrete::RestIn(SpriteBTUpdateManager& ticker, int spriteId) {
  restingIn = &ticker;
  restingAs = spriteId;
  toldTicker = true;
  store.Watch(this);
}

void BTConcrete::Rouse() {
  // Clearing the flag first makes a second call do nothing until RestIn is called again.
  if (!std::exchange(toldTicker, false)) return;
  // The store has room for one watcher, shared by ticker and owner, so it stays while the owner
  // still waits.
  if (!ownerWatch) store.Watch(nullptr);
  if (SpriteBTUpdateManager* ticker = std::exchange(restingIn, nullptr).Get()) ticker->Wake(restingAs);
}

void BTConcrete::WatchParameters(ParameterWatcher* owner) {
  ownerWatch = owner;
  if (owner || !toldTicker) store.Watch(owner ? this : nullptr);
}

void BTConcrete::OnParametersChanged() {
  if (ParameterWatcher* owner = std::exchange(ownerWatch, nullptr)) owner->OnParametersChanged();
  if (!toldTicker) store.Watch(nullptr);
  Rouse();
}

void BTConcrete::Release() {
  Exit();
  rootNode = nullptr;
}

void BTConcrete::DoFunction(int64_t functionType, DecisionReason reason) {
  UpdateParameter(BTConstant::DoFunction, functionType);
  UpdateParameter(BTConstant::DoFunctionReason, ToNumber(reason));
}

int64_t BTConcrete::GetDoFunctionType() const { return Parameter(BTConstant::DoFunction); }

DecisionReason BTConcrete::GetDoFunctionReason() const {
  return DecisionReason{Parameter(BTConstant::DoFunctionReason)};
}

Ptr<NodeBase> BTConcrete::AnalysisTree(std::string_view name, int64_t aiFunction, int depth) {
  const Ptr<BehaviorTreeData> data =
      DataCenter::behaviorData ? DataCenter::behaviorData->GetBehaviorInfo(name) : nullptr;
  if (!data || data->rootNodeId < 0) return nullptr;
  // Nodes are attached to records inside the description, so it must live as long as they do.
  if (!Contains(descriptions, data)) descriptions.push_back(data);
  // Runs before any sub-tree is expanded: a name declared by both keeps the outer tree's value, as
  // AddParameter skips known names.
  for (const NodeParameter& parameter : data->parameterList) store.AddParameter(parameter);
  return AnalysisNode(*data, data->rootNodeId, aiFunction, depth);
}

Ptr<NodeBase> BTConcrete::AnalysisNode(const BehaviorTreeData& data, int nodeId, int64_t aiFunction, int depth) {
  if (depth > kDeepest) throw ParseError(Format("The behaviour tree '{0}' contains itself", data.fileName));
  const NodeValue* record = data.FindNode(nodeId);
  if (!record || !AppliesTo(*record, aiFunction)) return nullptr;
  const Ptr<NodeBase> node = BehaviorConfigNode::Instance().GetNode(record->identificationName);
  if (!node) return nullptr;
  node->Attach(*this, *record);

  const Ptr<NodeComposite> parent = node.As<NodeComposite>();
  if (!parent) return node;
  const auto adopt = [&](const Ptr<NodeBase>& child) {
    if (child) parent->AddNode(child);
  };
  if (record->NodeType == NODE_TYPE::SUB_TREE && record->subTreeType == SUB_TREE_TYPE::CONFIG) {
    // The inserted tree goes in ahead of the record's own children.
    adopt(AnalysisTree(record->subTreeConfig, aiFunction, depth + 1));
  }
  for (const int childId : record->childNodeList) adopt(AnalysisNode(data, childId, aiFunction, depth + 1));
  return node;
}

}  // namespace fern
