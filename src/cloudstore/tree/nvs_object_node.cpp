#include "cloudstore/tree/nvs_object_node.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "cloudstore/tree/nvs_array_node.h"

namespace fern {
namespace {

// Up to this many children, a search through them is as quick as a look-up by hash.
constexpr int kSearchedThrough = 16;

uint32_t HashOf(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>()(name)); }

}  // namespace

Ptr<NVSObjectNode> NVSObjectNode::Create(std::string_view name) { return Make<NVSObjectNode>(name); }

std::vector<std::string> NVSObjectNode::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_nodeDictionary.size());
  for (const Ptr<NVSNode>& child : _nodeDictionary) keys.push_back(child->Key());
  return keys;
}

bool NVSObjectNode::ContainsKey(std::string_view name) const { return Find(name) >= 0; }

Ptr<NVSNode> NVSObjectNode::Child(std::string_view name) const {
  const int place = Find(name);
  return place >= 0 ? _nodeDictionary[place] : nullptr;
}

int NVSObjectNode::Find(std::string_view name) const {
  if (!places) {
    const auto found = std::ranges::find(_nodeDictionary, name,
                                         [](const Ptr<NVSNode>& child) -> std::string_view { return child->Key(); });
    return found == _nodeDictionary.end() ? -1 : static_cast<int>(found - _nodeDictionary.begin());
  }
  for (uint32_t slot = HashOf(name) & placesMask;; slot = (slot + 1) & placesMask) {
    const uint32_t place = places[slot];
    if (place == 0) return -1;
    if (_nodeDictionary[place - 1]->Key() == name) return static_cast<int>(place - 1);
  }
}

// Puts the child at that place in the table of places, which has room for it.
void NVSObjectNode::Index(int place) {
  uint32_t slot = HashOf(_nodeDictionary[place]->Key()) & placesMask;
  while (places[slot] != 0) slot = (slot + 1) & placesMask;
  places[slot] = static_cast<uint32_t>(place) + 1;
}

// Makes the table of places again for the children as they are now, with room to spare, or lets it go for few.
void NVSObjectNode::IndexAll() {
  const int count = Count();
  if (count <= kSearchedThrough) {
    places.reset();
    placesMask = 0;
    return;
  }
  const uint32_t size = std::bit_ceil(static_cast<uint32_t>(count) * 3 / 2 + 1);
  places = std::make_unique<uint32_t[]>(size);  // zeroed: no places yet
  placesMask = size - 1;
  for (int place = 0; place < count; ++place) Index(place);
}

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

// A child that replaces one of the same name takes its place in the order.
void NVSObjectNode::InternalAppendNode(const Ptr<NVSNode>& node) {
  const Ptr<NVSNode> keptAlive = node;
  if (const int place = Find(node->Name()); place >= 0) {
    Unlink(*_nodeDictionary[place]);
    _nodeDictionary[place] = node;
  } else {
    _nodeDictionary.push_back(node);
    const int count = Count();
    // The table stays under two thirds full.
    if (places && static_cast<uint32_t>(count) * 3 <= (placesMask + 1) * 2) {
      Index(count - 1);
    } else if (count > kSearchedThrough) {
      IndexAll();
    }
  }
  Link(*node);
  node->inObject = true;
  ForgetKeptText();
}

void NVSObjectNode::InternalRemoveNode(NVSNode& node) {
  const Ptr<NVSNode> keptAlive = &node;
  const int place = Find(node.Name());
  if (place < 0) return;
  _nodeDictionary.erase(_nodeDictionary.begin() + place);
  IndexAll();
  Unlink(node);
  ForgetKeptText();
}

}  // namespace fern
