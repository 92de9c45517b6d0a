#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "base/enums.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "map/search/min_heap.h"
#include "platform/scene/component.h"

namespace fern {

// A waypoint of the decoration scene, placed where the scene is authored. Characters walk from one to its neighbours.
class PathNode : public platform::Component {
 public:
  enum class PuddlePosType { Up, Down, Left, Right };

  void Describe(platform::Fields& fields) override;

  int id = 0;
  int processId = 0;
  PuddlePosType puddlePos = PuddlePosType::Up;
  int puddleId = 0;
  std::vector<Ref<PathNode>> successors;  // a link written on either side goes both ways
};
FERN_ENUM_NAMES(PathNode::PuddlePosType, Up, Down, Left, Right)

// The shortest way through a graph of numbered nodes. Of two ways of the same length, the first found stays.
class Dijkstra {
 public:
  struct DistanceNode {
    float F;  // the distance from the source
    int id;
  };
  using Neighbours = std::function<const OrderedSet<int>&(int)>;
  using Weight = std::function<float(int, int)>;

  void Reset();
  // The ids from the source to the destination, both included.
  bool FindRoute(int source, int destination, const Neighbours& neighbours, const Weight& weight,
                 std::vector<int>& output);

 private:
  std::map<int, float> dis;
  std::deque<DistanceNode> nodes;  // what the heap points into
  MinHeap<DistanceNode> heap;
  std::map<int, int> prev;
  OrderedSet<int> visited;
};

// The waypoints of the decoration scene, and the routes through them.
class RouteLogic {
 public:
  // A character's own place, linked for one search to the two waypoints that it stands between.
  static constexpr int kStart = -1;

  // Reads the waypoints under the scene's root, in the order of the scene.
  void OnLoad(const Ref<platform::Node>& root);
  Vec3 GetPosition(int id) const;
  // The waypoints to walk to, from the first of the two hands to the destination.
  bool FindRouteDijkstra(Vec3 current, int oneHand, int theOtherHand, int destination, std::vector<int>& output);
  // The way with the fewest waypoints, from one hand or, when that leads nowhere, the other.
  bool FindRoute(int oneHand, int theOtherHand, int destination, std::vector<int>& output);
  // The way with the fewest waypoints, from the source to the destination, both included.
  bool FindRoute(int source, int destination, std::vector<int>& output);
  // Searches a small graph of three waypoints whose answer is known, and logs the result as errors so that it shows.
  void YYY();

 private:
  void SetFirst(Vec3 current, int oneHand, int theOtherHand);
  void ResetFirst(int oneHand, int theOtherHand);

  OrderedMap<int, Ref<PathNode>> nodes;
  OrderedMap<int, OrderedSet<int>> nextNodes;
  std::map<std::pair<int, int>, float> weights;
  std::map<int, int> prev;
  std::deque<int> bfsqueue;
  OrderedSet<int> visited;
  Dijkstra dij;
};

}  // namespace fern
