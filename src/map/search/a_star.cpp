/*
 * Runs an A-star search over the corners of cells, then thins the path to the corners that touch
 * land. Nodes stay in the dictionary between searches, and searchNumber tells those of the current
 * search from leftovers, so it has to go up before the first Reach.
 */
#include "map/search/a_star.h"

#include <algorithm>
#include <glm/common.hpp>

#include "map/cell_proxy.h"
#include "map/map_logic.h"

namespace fern {
namespace {

const Cell kAdjacencies[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
const Cell kCellsAtCorner[] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};

// Each kind's number is the cost of walking beside it.
enum class Ground { Land = 1, Void = 2, Locked = 3 };

Ground GroundAt(Cell at, const MapLogic& logic) {
  const CellProxy* cell = logic.GetCell(at);
  if (!cell || cell->State() == CellState::Null) return Ground::Void;
  return cell->State() == CellState::Locked ? Ground::Locked : Ground::Land;
}

// A step runs between two cells: from (2,3) to (2,4) they are (2,3) and (1,3). Land on either side
// makes it cost 1; otherwise the dearer side counts, so void beside locked ground costs 3.
int GetWeight(Cell from, Cell to, const MapLogic& logic) {
  const Cell flank = glm::min(from, to);
  const Ground one = GroundAt(flank, logic);
  const Ground other = GroundAt(flank - (from.x == to.x ? Cell(1, 0) : Cell(0, 1)), logic);
  return ToNumber(std::min(one, other) == Ground::Land ? Ground::Land : std::max(one, other));
}

bool InLand(Cell corner, const MapLogic& logic) {
  return std::ranges::any_of(kCellsAtCorner,
                             [&](Cell offset) { return GroundAt(corner + offset, logic) == Ground::Land; });
}

// A corner off land is dropped and marks the last kept one as a jump: land, water, water, land
// leaves two corners, the first with a z of 1. The very first corner is kept wherever it lies.
std::vector<Cell3> FilterRoute(const std::vector<Cell>& corners, const MapLogic& logic) {
  std::vector<Cell3> route;
  for (const Cell corner : corners) {
    const bool onLand = InLand(corner, logic);
    if (onLand || route.empty()) route.emplace_back(corner, 0);
    if (!onLand) route.back().z = 1;
  }
  return route;
}

}  // namespace

std::vector<Cell3> AStar::SearchRoute(Cell start, Cell end, const MapLogic& logic) {
  // Off land, FilterRoute would mark this lone corner as a jump, with no next corner to jump to.
  if (start == end) return {Cell3(start, 0)};
  return FilterRoute(DoSearchRoute(start, end, logic), logic);
}

std::vector<Cell> AStar::DoSearchRoute(Cell start, Cell end, const MapLogic& logic) {
  ++searchNumber;
  openList.Clear();
  Reach(start, nullptr, 0, end);
  // The lattice has no edge, so the open list never runs dry.
  Node* node = openList.Remove();
  for (; node->coord != end; node = openList.Remove()) {
    node->closed = true;
    for (const Cell offset : kAdjacencies) {
      const Cell next = node->coord + offset;
      Reach(next, node, node->G + GetWeight(node->coord, next, logic), end);
    }
  }

  std::vector<Cell> corners;
  for (const Node* step = node; step; step = step->parent) corners.push_back(step->coord);
  std::ranges::reverse(corners);
  return corners;
}

// A node that is still open and is reached more cheaply is changed in place, since the heap
// already holds its pointer. Elements of an unordered_map do not move when it grows, so such
// pointers stay valid. Writing the node anew also resets closed from an earlier search.
void AStar::Reach(Cell corner, const Node* from, int cost, Cell end) {
  Node& node = nodeDict[corner];
  const bool fresh = node.openedIn != searchNumber;
  if (!fresh && (node.closed || cost >= node.G)) return;
  node = {corner, cost + std::abs(end.x - corner.x) + std::abs(end.y - corner.y), cost, from, searchNumber};
  if (fresh) openList.Add(&node);
}

}  // namespace fern
