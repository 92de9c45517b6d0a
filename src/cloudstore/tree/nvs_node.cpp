#include "cloudstore/tree/nvs_node.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/errors.h"
#include "cloudstore/tree/nvs_collection_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_table.h"

namespace fern {

NVSNode::NVSNode(std::string_view name) { SetName(name); }

namespace {

// The names given to object nodes' children in place, by node. Renaming a child in place is rare: only array items are
// named anew as they stand, and an array finds its items by their names.
std::unordered_map<const NVSNode*, std::string>& NamesGivenInPlace() {
  static std::unordered_map<const NVSNode*, std::string> names;
  return names;
}

// The characters that no name may hold: control characters and . $ # [ ] /
constexpr std::array<bool, 256> kIllegalInNames = [] {
  std::array<bool, 256> illegal{};
  for (int c = 0; c < 32; ++c) illegal[c] = true;
  for (const unsigned char c : std::string_view("\x7f.$#[]/")) illegal[c] = true;
  return illegal;
}();

// A list names its items by the time and a count, anew at every save: such names are not shared.
bool IsItemName(std::string_view name) {
  return name.size() >= 14 && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  size_t operator()(const detail::SharedNodeName* name) const { return operator()(std::string_view(name->text)); }
};

struct NameEqual {
  using is_transparent = void;
  static std::string_view TextOf(std::string_view name) { return name; }
  static std::string_view TextOf(const detail::SharedNodeName* name) { return name->text; }
  bool operator()(const auto& a, const auto& b) const { return TextOf(a) == TextOf(b); }
};

std::unordered_set<detail::SharedNodeName*, NameHash, NameEqual>& SharedNames() {
  static std::unordered_set<detail::SharedNodeName*, NameHash, NameEqual> names;
  return names;
}

// Trees are made and changed on the main thread, but a node's last holder may let go of it on another, which then
// frees it at once.
std::mutex& SharedNamesLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

detail::SharedNodeName* NVSNode::TakeName(std::string_view name) {
  if (IsItemName(name)) {
    // With room for the longer names that later saves give as the count grows.
    auto* own = new detail::SharedNodeName{.holders = 1};
    own->text.reserve(std::max<size_t>(name.size(), 24));
    own->text.assign(name);
    return own;
  }
  const std::scoped_lock locked(SharedNamesLock());
  auto& names = SharedNames();
  if (const auto found = names.find(name); found != names.end()) {
    ++(*found)->holders;
    return *found;
  }
  auto* made = new detail::SharedNodeName{.text = std::string(name), .holders = 1, .shared = true};
  try {
    names.insert(made);
  } catch (...) {
    delete made;
    throw;
  }
  return made;
}

void NVSNode::LetGo(SharedName* name) {
  if (!name) return;
  if (!name->shared) {
    delete name;  // a node's own
    return;
  }
  const std::scoped_lock locked(SharedNamesLock());
  if (--name->holders > 0) return;
  SharedNames().erase(name);
  delete name;
}

// A node's own name is written over where it stands: a list's items are named anew at every save.
void NVSNode::Rename(std::string_view name) {
  if (_name && !_name->shared) {
    _name->text.assign(name);
    return;
  }
  SharedName* const taken = TakeName(name);
  LetGo(std::exchange(_name, taken));
}

bool NVSNode::isNameIllegal(std::string_view name) {
  return std::ranges::any_of(name, [](unsigned char c) { return kIllegalInNames[c]; });
}

void NVSNode::SetName(std::string_view name) {
  if (isNameIllegal(name)) {
    throw ArgumentError(
        "node name 必须确保您的键采用 UTF-8 编码，长度不超过 768 个字节，且不包含 .、$、#、[、]、/ 或者 ASCII 控制字符 "
        "0-31 或 "
        "127。值本身也不能使用 ASCII 控制字符");
  }
  if (inObject) {
    // The object node keeps it under the name that it came in with.
    NamesGivenInPlace()[this] = name;
    renamedInPlace = true;
  } else {
    Rename(name);
  }
  // A parent writes the names of its children.
  ForgetKeptTextAbove();
}

NVSNode::~NVSNode() {
  if (renamedInPlace) NamesGivenInPlace().erase(this);
  LetGo(_name);
}

const std::string& NVSNode::NameGivenInPlace() const { return NamesGivenInPlace().at(this); }

void NVSNode::TakeNameGivenInPlace() {
  inObject = false;
  if (!renamedInPlace) return;
  const auto given = NamesGivenInPlace().find(this);
  Rename(given->second);
  NamesGivenInPlace().erase(given);
  renamedInPlace = false;
}

NVSCollectionNode* NVSNode::ParentNode() const {
  return hasParent ? static_cast<NVSCollectionNode*>(const_cast<Object*>(reportsTo.Alive())) : nullptr;
}

INVSNodeModify* NVSNode::Delegate() const {
  auto* const watched = const_cast<Object*>(reportsTo.Alive());
  if (!watched) return nullptr;
  if (hasParent) return static_cast<NVSCollectionNode*>(watched);
  return static_cast<NVSTable*>(watched);
}

Ptr<NVSCollectionNode> NVSNode::parent() const { return ParentNode(); }

Ptr<NVSTable> NVSNode::table() {
  const Ptr<NVSNode> root = Root();
  return root->hasParent ? nullptr : Ptr<NVSTable>(static_cast<NVSTable*>(root->Delegate()));
}

Ptr<NVSNode> NVSNode::Root() {
  NVSCollectionNode* const above = ParentNode();
  return above ? above->Root() : this;
}

void NVSNode::ForgetKeptTextAbove() {
  for (NVSCollectionNode* above = ParentNode(); above; above = above->ParentNode()) {
    above->textKept = false;
    ++above->changes;
  }
}

std::string NVSNode::Path() const {
  const NVSCollectionNode* const above = ParentNode();
  return above ? above->Path() + "." + Name() : Name();
}

void NVSNode::OnNodeUpdate() {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnUpdateNode(*this);
}

void NVSNode::RemoveSelf() {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnRemoveNode(*this);
}

bool NVSNode::SyncTable2DB() {
  INVSNodeModify* const delegate = Delegate();
  return delegate && delegate->SaveTable();
}

void NVSNode::ASyncTable2Db(const Action<bool>& callback) {
  if (INVSNodeModify* const delegate = Delegate()) delegate->SaveTableAsync(callback);
}

std::string NVSNode::ToString() const { return NVSJSON::Serialize(*this); }

}  // namespace fern
