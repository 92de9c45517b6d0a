#pragma once

#include <utility>
#include <vector>

namespace fern {

// The open list of a route search, over pointers to nodes that have a cost `F`. The way in which it breaks ties decides
// which of two equal routes a creature takes, and a cost that is lowered in place keeps its slot: so no standard heap
// can stand in for it.
template <class Node>
class MinHeap {
 public:
  bool Empty() const { return arr.empty(); }
  void Clear() { arr.clear(); }

  void Add(Node* node) {
    arr.push_back(node);
    for (size_t slot = arr.size() - 1; slot > 0 && arr[slot]->F < arr[(slot - 1) / 2]->F; slot = (slot - 1) / 2) {
      std::swap(arr[slot], arr[(slot - 1) / 2]);
    }
  }

  // Takes out the cheapest node. The heap must not be empty.
  Node* Remove() {
    Node* cheapest = std::exchange(arr.front(), arr.back());
    arr.pop_back();
    for (size_t slot = 0, child = 1; child < arr.size(); slot = child, child = 2 * slot + 1) {
      if (child + 1 < arr.size() && arr[child]->F > arr[child + 1]->F) ++child;
      if (arr[slot]->F < arr[child]->F) break;
      std::swap(arr[slot], arr[child]);
    }
    return cheapest;
  }

 private:
  std::vector<Node*> arr;
};

}  // namespace fern
