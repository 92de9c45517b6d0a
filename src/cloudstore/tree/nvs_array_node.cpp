/*
 * Names an array's children, keeps them in order and finds them by index, path or value.
 * AppendNode and the Add methods give a child a fresh item name and pass it to AppendAndReport,
 * which attaches it through InternalAppendNode and then reports it. Whatever changes the list also
 * calls ForgetKeptText, so that no stored text outlives the children it was made from. Sort needs
 * only the names to restore the order in which they were given.
 */
#include "cloudstore/tree/nvs_array_node.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <tuple>

#include "base/errors.h"
#include "base/lists.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

// Milliseconds since 1970 have 13 digits from 2001 to 2286, so the counter starts at a fixed
// place.
constexpr size_t kTimeDigits = 13;

// Comparing the counter's length before its digits orders it as a number: 9 comes before 10, which
// plain text order would reverse. The views point into the name, which must outlive them.
auto OrderOf(std::string_view itemName) {
  const std::string_view time = itemName.substr(0, kTimeDigits);
  const std::string_view counter = itemName.substr(time.size());
  return std::tuple(time, counter.size(), counter);
}

}  // namespace

Ptr<NVSArrayNode> NVSArrayNode::Create(std::string_view name) { return Make<NVSArrayNode>(name); }

std::string NVSArrayNode::ItemName() {
  ItemNameBuffer buffer;
  return std::string(ItemName(buffer));
}

// The time in milliseconds and then a count of the names given: each save names every item of every list.
std::string_view NVSArrayNode::ItemName(ItemNameBuffer& buffer) {
  static int64_t times = 0;
  char* const end = buffer.data() + buffer.size();
  // A 64-bit number takes at most 20 characters, so the two together cannot run out of the 48.
  char* next = std::to_chars(buffer.data(), end, platform::Clock::UnixMilliseconds()).ptr;
  next = std::to_chars(next, end, ++times).ptr;
  return {buffer.data(), static_cast<size_t>(next - buffer.data())};
}

bool NVSArrayNode::IsItemNameBefore(std::string_view a, std::string_view b) { return OrderOf(a) < OrderOf(b); }

Ptr<NVSNode> NVSArrayNode::FirstNode() const {
  if (_nodeList.empty()) throw KeyError("array " + Path() + " is empty");
  return _nodeList.front();
}

Ptr<NVSNode> NVSArrayNode::LastNode() const {
  if (_nodeList.empty()) throw KeyError("array " + Path() + " is empty");
  return _nodeList.back();
}

Ptr<NVSNode> NVSArrayNode::Item(int index) const { return index >= 0 && index < Count() ? _nodeList[index] : nullptr; }

Ptr<NVSNode> NVSArrayNode::Item(std::string_view path) const {
  const size_t dot = path.find('.');
  for (const Ptr<NVSNode>& child : _nodeList) {
    if (child->Name() != path.substr(0, dot)) continue;
    if (dot == path.npos) return child;
    // For the path a.b.c this asks the child a for b.c, and its answer is final even when empty. A
    // leaf named a has nothing below it, so the search goes on.
    if (const auto collection = child.As<NVSCollectionNode>()) return collection->Item(path.substr(dot + 1));
  }
  return nullptr;
}

bool NVSArrayNode::ContainsNode(const Ptr<NVSNode>& node) const { return Contains(_nodeList, node); }

void NVSArrayNode::AppendNode(const Ptr<NVSNode>& node) {
  node->SetName(ItemName());
  AppendAndReport(node);
}

Ptr<NVSBasicNode> NVSArrayNode::AddBasicNode(NVSValue value) {
  return AppendAndReport(NVSBasicNode::Create(ItemName(), std::move(value)));
}

Ptr<NVSArrayNode> NVSArrayNode::AddArrayNode() { return AppendAndReport(Create(ItemName())); }

Ptr<NVSObjectNode> NVSArrayNode::AddObjectNode() { return AppendAndReport(NVSObjectNode::Create(ItemName())); }

void NVSArrayNode::Clear() {
  for (const Ptr<NVSNode>& child : _nodeList) Unlink(*child);
  _nodeList.clear();
  ForgetKeptText();
  OnNodeUpdate();
}

void NVSArrayNode::Sort() {
  const auto before = [](const Ptr<NVSNode>& a, const Ptr<NVSNode>& b) {
    return IsItemNameBefore(a->Name(), b->Name());
  };
  // An array already in order keeps its stored text.
  if (std::ranges::is_sorted(_nodeList, before)) return;
  std::ranges::sort(_nodeList, before);
  ForgetKeptText();
}

Ptr<NVSBasicNode> NVSArrayNode::FindBasicNode(const NVSValue& value) const {
  for (const Ptr<NVSNode>& child : _nodeList) {
    Ptr<NVSBasicNode> basic = child.Cast<NVSBasicNode>();
    if (basic->BasicValueEquals(value)) return basic;
  }
  return nullptr;
}

bool NVSArrayNode::ContainsBasic(const NVSValue& value) const { return static_cast<bool>(FindBasicNode(value)); }

bool NVSArrayNode::ContainsBasicNull() const { return ContainsBasic(NVSValue()); }

void NVSArrayNode::RemoveBasic(const NVSValue& value) {
  // Only the first match is removed; without one nothing happens.
  if (const Ptr<NVSBasicNode> child = FindBasicNode(value)) child->RemoveSelf();
}

void NVSArrayNode::InternalAppendNode(const Ptr<NVSNode>& node) {
  Link(*node);
  _nodeList.push_back(node);
  ForgetKeptText();
}

void NVSArrayNode::InternalRemoveNode(NVSNode& node) {
  // This reference keeps the node alive after the list lets go of it, until Unlink is done. A node
  // that is not in the list is left linked as it was.
  const Ptr<NVSNode> child = &node;
  if (!RemoveFirst(_nodeList, child)) return;
  Unlink(node);
  ForgetKeptText();
}

}  // namespace fern
