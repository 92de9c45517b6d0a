#include "cloudstore/tree/nvs_object_node.h"

#include "cloudstore/tree/nvs_array_node.h"

namespace fern {

Ptr<NVSObjectNode> NVSObjectNode::Create(std::string_view name) { return Make<NVSObjectNode>(name); }

std::vector<std::string> NVSObjectNode::Keys() const { return _nodeDictionary.Keys(); }

std::vector<Ptr<NVSNode>> NVSObjectNode::Items() const { return _nodeDictionary.Values(); }

bool NVSObjectNode::ContainsKey(std::string_view name) const { return _nodeDictionary.Contains(name); }

Ptr<NVSNode> NVSObjectNode::Child(std::string_view name) const { return _nodeDictionary.GetOr(name); }

Ptr<NVSNode> NVSObjectNode::Item(std::string_view path) const {
  const size_t dot = path.find('.');
  if (dot == path.npos) return Child(path);
  const Ptr<NVSCollectionNode> child = GetNodeByName<NVSCollectionNode>(path.substr(0, dot));
  return child ? child->Item(path.substr(dot + 1)) : nullptr;
}

void NVSObjectNode::AppendNode(const Ptr<NVSNode>& node) { AppendAndReport(node); }

Ptr<NVSBasicNode> NVSObjectNode::AddBasicNode(std::string_view name, NVSValue value) {
  return AppendAndReport(NVSBasicNode::Create(name, std::move(value)));
}

Ptr<NVSArrayNode> NVSObjectNode::AddArrayNode(std::string_view name) {
  return AppendAndReport(NVSArrayNode::Create(name));
}

Ptr<NVSObjectNode> NVSObjectNode::AddObjectNode(std::string_view name) { return AppendAndReport(Create(name)); }

void NVSObjectNode::InternalAppendNode(const Ptr<NVSNode>& node) {
  Ptr<NVSNode>& place = _nodeDictionary.GetOrAdd(node->Name());
  if (place) Unlink(*place);
  place = node;
  Link(*node);
  ForgetKeptText();
}

void NVSObjectNode::InternalRemoveNode(NVSNode& node) {
  const Ptr<NVSNode> keptAlive = &node;
  if (!_nodeDictionary.Remove(node.Name())) return;
  Unlink(node);
  ForgetKeptText();
}

}  // namespace fern
