#include "platform/scene/tree_watch.h"

#include <unordered_map>

#include "platform/scene/node.h"

namespace fern::platform {
namespace {

// The watches by their roots. The scene asks it of each node whose transform goes stale, so it must be quick to ask.
// It is never destroyed, for watches that go with the singletons at exit.
std::unordered_multimap<const Node*, TreeWatch*>& Watches() {
  static auto* const watches = new std::unordered_multimap<const Node*, TreeWatch*>();
  return *watches;
}

uint64_t lastCount = 0;

// Bumps the watches of this root. A root that has gone may have left its address to another node, which its watch
// does not watch.
template <class Bump>
void AtRoot(const Node& node, Bump bump) {
  const auto [from, to] = Watches().equal_range(&node);
  for (auto at = from; at != to; ++at) {
    if (at->second->Root().Get() == &node) bump(*at->second);
  }
}

// Bumps the watches of the node and of its ancestors: those of every tree that holds it.
template <class Bump>
void Holding(const Node& node, Bump bump) {
  for (Ref<Node> above = const_cast<Node*>(&node); above; above = above->Parent()) AtRoot(*above, bump);
}

}  // namespace

TreeWatch::TreeWatch(const Ref<Node>& root) : root(root), key(root.Get()), shape(++lastCount), changes(shape) {
  if (key) Watches().emplace(key, this);
}

TreeWatch::~TreeWatch() {
  const auto [from, to] = Watches().equal_range(key);
  for (auto at = from; at != to; ++at) {
    if (at->second == this) {
      Watches().erase(at);
      return;
    }
  }
}

void TreeWatch::Bump(bool reshaped) {
  changes = ++lastCount;
  if (reshaped) shape = changes;
}

void TreeWatch::NoteShape(const Node& node) {
  if (Watches().empty()) return;
  Holding(node, [](TreeWatch& watch) { watch.Bump(true); });
}

void TreeWatch::NoteSwitched(const Node& node) {
  if (Watches().empty()) return;
  Holding(node, [](TreeWatch& watch) { watch.Bump(false); });
}

void TreeWatch::NoteMoved(const Node& node, bool first) {
  if (Watches().empty()) return;
  // A change that began above a root reaches the root itself on its way down.
  const auto bump = [](TreeWatch& watch) { watch.Bump(false); };
  if (first) {
    Holding(node, bump);
  } else {
    AtRoot(node, bump);
  }
}

}  // namespace fern::platform
