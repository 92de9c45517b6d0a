#pragma once

#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "map/search/min_heap.h"

namespace fern {

class MapLogic;

// Finds a way along the grid lines, from one cell corner to another. It prefers land, but crosses water and locked
// ground where it must, so there always is one.
class AStar {
 public:
  // The corners of the route that touch land. A z of 1 means: jump from here to the next.
  std::vector<Cell3> SearchRoute(Cell start, Cell end, const MapLogic& logic);

 private:
  struct Node {
    Cell coord;
    int F = 0;  // the cost so far and the estimate of the rest
    int G = 0;  // the cost so far
    const Node* parent = nullptr;
    int openedIn = 0;  // the last search that reached it
    bool closed = false;
  };

  std::vector<Cell> DoSearchRoute(Cell start, Cell end, const MapLogic& logic);
  void Reach(Cell corner, const Node* from, int cost, Cell end);

  std::unordered_map<Cell, Node> nodeDict;  // kept from search to search
  MinHeap<Node> openList;
  int searchNumber = 0;
};

}  // namespace fern
