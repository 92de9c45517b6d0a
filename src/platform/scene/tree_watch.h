#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern::platform {

class Node;

// Counts the changes to a node and everything below it, for a reader that keeps what it has worked out from that tree
// (where the buttons of a screen stand, how wide a bar is) rather than work it out again each frame: while a count
// stands still, what was worked out from it holds. The counts are taken from one series that never repeats, so a value
// read from one watch never matches another's, nor one made again for the same node. What happens above the root
// counts only as far as it moves the tree; a node's name is not counted.
class TreeWatch {
 public:
  explicit TreeWatch(const Ref<Node>& root);
  ~TreeWatch();
  TreeWatch(const TreeWatch&) = delete;
  TreeWatch& operator=(const TreeWatch&) = delete;

  const Ref<Node>& Root() const { return root; }
  // Rises when a node joins the tree, leaves it, changes its place among its siblings, or is shown or hidden, and when
  // a component joins or leaves a node of it.
  uint64_t Shape() const { return shape; }
  // Rises with the shape, when a component of the tree is switched on or off, and when a node's world transform or
  // rect may have changed: its own, an ancestor's, or the size of a rect that it hangs from.
  uint64_t Changes() const { return changes; }

  // For the scene: `node` has joined or left a tree, or been shown or hidden, or a component has joined or left it; one
  // that leaves is still linked where it was.
  static void NoteShape(const Node& node);
  // For the scene: a component of `node` was switched on or off.
  static void NoteSwitched(const Node& node);
  // For the scene: `node`'s world transform has just gone stale. `first` where the parent's had not, as below a stale
  // node everything is stale already: only there can the change have begun.
  static void NoteMoved(const Node& node, bool first);

 private:
  void Bump(bool reshaped);

  Ref<Node> root;
  const Node* key;  // where the scene finds the watch, even once the root has gone
  uint64_t shape = 0;
  uint64_t changes = 0;
};

}  // namespace fern::platform
