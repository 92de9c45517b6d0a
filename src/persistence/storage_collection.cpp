#include "persistence/storage_collection.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "persistence/base_data.h"

namespace fern {

namespace {

// Points the collection at a pass's state for as long as this lives.
template <class State>
class During {
 public:
  During(State*& slot, State& state) : slot(slot) { slot = &state; }
  During(const During&) = delete;
  During& operator=(const During&) = delete;
  ~During() { slot = nullptr; }

 private:
  State*& slot;
};

}  // namespace

void StorageCollection::LoadArchive() {
  written = {};
  if (Done()) {
    ClearItems();
    for (const Ptr<NVSNode>& child : rootNode.Cast<NVSCollectionNode>()->Items()) LoadItem(child->Name(), child);
    RememberLoaded();
  }
  onLoadArchive(Done());
}

// Where each child holds its item as writing it would leave it, one for each in their order, the next save passes
// over the collection as if it had written it; otherwise that save writes it over, as it would have.
void StorageCollection::RememberLoaded() {
  bool asWritten = false;
  {
    Checking state{.children = Node()->Items()};
    const During during(checking, state);
    RunPass(Pass::CheckingLoaded);
    asWritten = state.fits && state.next == state.children.size();
  }
  if (!asWritten) return;
  const Noted items = NoteItems();
  KeepWritten(Kept(items.values, items.nodes));
}

void StorageCollection::CheckLoadedItem(std::string_view name, const SavedValue& item) {
  if (!checking->fits) return;
  if (checking->next == checking->children.size()) {
    checking->fits = false;
    return;
  }
  NVSNode& child = *checking->children[checking->next++];
  // A dictionary's item is written under its key, which must give the name that it was read from.
  checking->fits = (StoredAsArray() || child.Name() == name) && item.AdoptedBy(child);
}

void StorageCollection::SyncData() {
  size_t plainValues = 0;
  if (NodeAsWritten() && ItemsAre(written.kept, plainValues)) {
    // An empty collection, as it was written, below a collection that is written over or outside a table: writing it
    // again would leave the node and what was kept of it as they are, and the table would hear of nothing.
    if (written.kept.Values().empty() && rootNode->parent() && (BaseData::itemsWrittenOver > 0 || !Node()->table())) {
      if (BaseData::makingForLoad == 0) onSaveArchive();
      return;
    }
    Kept before = std::exchange(written, {}).kept;  // until the whole collection has been written
    WriteBelow();
    KeepWritten(std::move(before));
  } else {
    Kept before;
    {
      const Noted noted = NoteItems();
      before = Kept(noted.values, noted.nodes);
    }
    written = {};
    Matching matched;
    if (MatchItems(matched)) {
      WriteOver(matched);
    } else {
      matched = {};  // the old children go with the old node
      Rebuild();
    }
    KeepWritten(std::move(before));
  }
  if (BaseData::makingForLoad == 0) onSaveArchive();
}

// What the tree holds now, unless an item changed while it was written. A record listed twice, for one, has a node
// that the next save would not find, and is left to it.
void StorageCollection::KeepWritten(Kept before) {
  size_t plainValues = 0;
  if (!ItemsAre(before, plainValues)) {
    const Noted after = NoteItems();
    if (after.values != before.Values()) return;
    before = Kept(after.values, after.nodes);
    plainValues = after.plainValues;
  }
  if (!HeldByChildren(before.Nodes(), plainValues)) return;
  written = {.node = rootNode.Get(), .changes = Node()->Changes(), .kept = std::move(before)};
}

bool StorageCollection::HeldByChildren(std::span<const NVSNode* const> nodes, size_t plainValues) const {
  const auto matches = [&](const auto& children, auto node) {
    if (nodes.empty()) return static_cast<size_t>(std::ranges::distance(children)) == plainValues;
    if (plainValues > 0 || static_cast<size_t>(std::ranges::distance(children)) != nodes.size()) return false;
    for (size_t i = 0; const auto& child : children) {
      if (node(child) != nodes[i++]) return false;
    }
    return true;
  };
  if (!rootNode) return false;
  const auto nodeOf = [](const Ptr<NVSNode>& child) { return child.Get(); };
  if (StoredAsArray()) return matches(static_cast<const NVSArrayNode*>(Node())->InternalItems(), nodeOf);
  return matches(static_cast<const NVSObjectNode*>(Node())->InternalItems(), nodeOf);
}

// Whatever happens, a WriteItems that a subclass calls itself rebuilds afterwards.
void StorageCollection::RunPass(Pass run) {
  pass = run;
  try {
    WriteItems();
  } catch (...) {
    pass = Pass::Rebuilding;
    throw;
  }
  pass = Pass::Rebuilding;
}

StorageCollection::Noted StorageCollection::NoteItems() {
  Noted items;
  noted = &items;
  RunPass(Pass::Noting);
  noted = nullptr;
  return items;
}

// The node fits the collection, so it is the array or the object that StoredAsArray says.
NVSCollectionNode* StorageCollection::Node() const { return static_cast<NVSCollectionNode*>(rootNode.Get()); }

bool StorageCollection::NodeAsWritten() const {
  const NVSCollectionNode* node = Node();
  return node && written.node == node && written.changes == node->Changes();
}

bool StorageCollection::ItemsAre(const Kept& items, size_t& plainValues) {
  Comparing state{.rest = items.Values(), .nodes = items.Nodes()};
  const During during(comparing, state);
  RunPass(Pass::Comparing);
  plainValues = state.plainValues;
  return state.same && state.rest.empty() && state.next == state.nodes.size();
}

void StorageCollection::CompareItem(std::string_view name, const SavedValue& item) {
  if (!comparing->same) return;
  std::string_view& rest = comparing->rest;
  const size_t size = name.size();
  if (rest.size() < sizeof size + size || std::memcmp(rest.data(), &size, sizeof size) != 0 ||
      rest.substr(sizeof size, size) != name) {
    comparing->same = false;
    return;
  }
  rest.remove_prefix(sizeof size + size);
  if (!item.TakeState(rest)) {
    comparing->same = false;
  } else if (item.IsBasic()) {
    ++comparing->plainValues;
  } else if (const BoundStorage* storage = item.Storage(false)) {
    const std::span<const NVSNode* const> nodes = comparing->nodes;
    comparing->same = comparing->next < nodes.size() && nodes[comparing->next++] == storage->rootNode.Get();
  }
}

// The items keep their nodes, which stand in their order with no other child among them; the table still hears of
// the collection as it would after WriteOver.
void StorageCollection::WriteBelow() {
  NVSCollectionNode* node = Node();
  // Below a collection that is being written over, nothing is in a table.
  const bool inTable = BaseData::itemsWrittenOver == 0 && node->table();
  if (inTable) node->RemoveSelf();
  pass = Pass::WritingBelow;
  WriteItemsOver(inTable);
}

void StorageCollection::WriteItem(std::string_view name, SavedValue item) {
  switch (pass) {
    case Pass::Rebuilding: return item.Write(rootNode, name, nullptr);
    case Pass::Noting: {
      const size_t size = name.size();
      noted->values.append(reinterpret_cast<const char*>(&size), sizeof size).append(name);
      item.AppendState(noted->values);
      if (item.IsBasic()) {
        ++noted->plainValues;
      } else if (const BoundStorage* storage = item.Storage(false)) {
        noted->nodes.push_back(storage->rootNode.Get());
      }
      return;
    }
    case Pass::WritingBelow:
      if (const BoundStorage* storage = item.IsBasic() ? nullptr : item.Storage(false)) {
        item.Write(rootNode, name, storage->rootNode);
      }
      return;
    case Pass::Comparing: return CompareItem(name, item);
    case Pass::CheckingLoaded: return CheckLoadedItem(name, item);
    case Pass::Matching: return MatchItem(name, item);
    case Pass::BuildingAhead: return BuildItemAhead(name, item);
    case Pass::Renaming:
      if (BoundStorage* storage = item.IsBasic() ? nullptr : item.Storage(false);
          storage && storage->rootNode && storage->rootNode->parent().Get() == rootNode.Get()) {
        storage->heldKey.reset();  // the node bears its new name
      }
      return;
    case Pass::Writing:
      // An absent record was given no node.
      if (!item.IsBasic() && !item.Storage(false)) return;
      item.Write(rootNode, name, matching->nodes[matching->next++]);
  }
}

bool StorageCollection::MatchItems(Matching& state) {
  if (!rootNode) return false;
  state = {.children = rootNode.Cast<NVSCollectionNode>()->Items()};
  const During during(matching, state);
  RunPass(Pass::Matching);
  // A list's items are named anew after they are written, in their order, so the names that they had do not matter.
  return state.fits;
}

// An item keeps the node that holds it now if that stands after the node of the item before it, and every new item
// comes after all of those that are kept: the nodes then stand in the order of the items, as they would if made anew.
void StorageCollection::MatchItem(std::string_view name, const SavedValue& item) {
  if (!matching->fits) return;
  const auto object = rootNode.As<NVSObjectNode>();
  Ptr<NVSNode> node;
  if (item.IsBasic()) {
    if (object) {
      node = object->GetNodeByName<NVSBasicNode>(name);
    } else if (matching->position < matching->children.size()) {
      node = matching->children[matching->position].As<NVSBasicNode>();
    }
  } else if (const BoundStorage* storage = item.Storage(false)) {
    const Ptr<NVSNode>& bound = storage->rootNode;
    if (bound && bound->parent().Get() == rootNode.Get() && (!object || bound->Name() == name)) node = bound;
  } else {
    return;  // an absent record has no node
  }

  if (!node) {
    // A new item of a dictionary whose name a child has already would take that child's place, not come last.
    if (object && object->ContainsKey(name)) matching->fits = false;
    matching->anyNew = true;
    matching->nodes.push_back(nullptr);
    return;
  }
  size_t position = matching->position;
  while (position < matching->children.size() && matching->children[position] != node) ++position;
  if (matching->anyNew || position == matching->children.size()) {
    matching->fits = false;
    return;
  }
  matching->position = position + 1;
  matching->nodes.push_back(node);
}

// The old node stays in the tree until the new one is whole, so a failure on the way loses nothing.
void StorageCollection::Rebuild() {
  const Ptr<NVSNode> oldNode = rootNode;
  CreateNVSNode();
  WriteItems();
  if (oldNode) oldNode->RemoveSelf();
  AttachToParent();
}

// The node is taken out of its table while it is written, so that the table hears of the collection once, as it
// would of a new node in its place, and not of each value.
void StorageCollection::WriteOver(Matching& state) {
  const Ptr<NVSCollectionNode> node = rootNode.Cast<NVSCollectionNode>();
  const bool inTable = static_cast<bool>(node->table());
  if (inTable) node->RemoveSelf();

  size_t kept = 0;
  for (const Ptr<NVSNode>& child : state.children) {
    while (kept < state.nodes.size() && !state.nodes[kept]) ++kept;
    if (kept < state.nodes.size() && state.nodes[kept] == child) {
      ++kept;
    } else {
      node->InternalRemoveNode(*child);
    }
  }

  {
    const During during(matching, state);
    pass = Pass::Writing;
    WriteItemsOver(inTable);
  }
  state = {};
}

void StorageCollection::WriteItemsOver(bool inTable) {
  ++BaseData::itemsWrittenOver;
  try {
    WriteItems();
  } catch (...) {
    --BaseData::itemsWrittenOver;
    pass = Pass::Rebuilding;
    if (inTable) AttachToParent();
    throw;
  }
  --BaseData::itemsWrittenOver;
  pass = Pass::Rebuilding;
  if (StoredAsArray()) RenameItems();
  if (inTable || !rootNode->parent()) AttachToParent();
}

// Each save gives a list's items new names, in their order, as building the list anew would: the names are times, and
// the cloud and other devices read them. A record among the items takes its node's new name.
void StorageCollection::RenameItems() {
  const std::vector<Ptr<NVSNode>>& children = static_cast<NVSArrayNode*>(Node())->InternalItems();
  if (children.empty()) return;
  bool records = false;
  NVSArrayNode::ItemNameBuffer name;
  for (const Ptr<NVSNode>& child : children) {
    child->SetName(NVSArrayNode::ItemName(name));
    records = records || !child.As<NVSBasicNode>();
  }
  if (records) RunPass(Pass::Renaming);
}

// The built items stand in the order of the items only while each new one comes after them. Once an item has moved, or
// come in before one that is built, nothing more is built here: the save then finds the nodes out of order and builds
// the collection anew, as it would have without this.
bool StorageCollection::BuildAhead(int& budget) {
  if (ahead == Ahead::Built) return true;
  Building state{.budget = &budget};
  {
    const During during(building, state);
    RunPass(Pass::BuildingAhead);
  }
  if (state.left && !state.disordered) return false;
  ahead = Ahead::Built;
  return true;
}

// Plain values are left to the save, which writes them as fast as it would compare them.
void StorageCollection::BuildItemAhead(std::string_view name, const SavedValue& item) {
  if (building->disordered || item.IsBasic()) return;
  const BoundStorage* storage = item.Storage(false);
  if (!storage) return;
  if (storage->rootNode && storage->rootNode->parent().Get() == rootNode.Get()) {
    if (building->passedUnbuilt) building->disordered = true;
    return;
  }
  building->passedUnbuilt = true;
  // A dictionary's item would take the place of the node that its name has already.
  if (const auto object = rootNode.As<NVSObjectNode>(); object && object->ContainsKey(name)) {
    building->disordered = true;
    return;
  }
  if (*building->budget <= 0) {
    building->left = true;
    return;
  }
  --*building->budget;
  item.Write(rootNode, name, nullptr);
  // The table's text is made from the text that each item of a list keeps.
  if (StoredAsArray()) {
    if (const auto node = storage->rootNode.As<NVSCollectionNode>()) node->KeepText(NVSJSON::Serialize(*node));
  }
}

}  // namespace fern
