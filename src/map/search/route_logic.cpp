/*
 * Finds routes between the waypoints of a scene, either the shortest by length or the one with the
 * fewest links. Loading builds the link and weight tables that both searches read, so it has to
 * come first. The search by length starts from a temporary node at the character's place, joined
 * to two waypoints for the length of one call. The search by links starts from a waypoint itself
 * and ignores lengths. Both keep their working state in members, which each run clears before it
 * starts.
 */
#include "map/search/route_logic.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {

void PathNode::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("id", id);
  fields("processId", processId);
  fields("puddlePos", puddlePos);
  fields("puddleId", puddleId);
  fields("successors", successors);
}

// Dijkstra: the search.

void Dijkstra::Reset() {
  dis.clear();
  nodes.clear();
  heap.Clear();
  prev.clear();
  visited.Clear();
}

bool Dijkstra::FindRoute(int source, int destination, const Neighbours& neighbours, const Weight& weight,
                         std::vector<int>& output) {
  Reset();
  output.clear();
  dis[source] = 0;
  // The heap holds pointers to entries in nodes, so those entries must stay where they are while
  // more are added, and Reset has to empty both together.
  heap.Add(&nodes.emplace_back(DistanceNode{0, source}));
  while (!heap.Empty()) {
    const DistanceNode node = *heap.Remove();
    // A node that was reached again more cheaply is left in the heap; its older entries are passed over.
    if (!visited.Add(node.id)) continue;
    // The destination counts only when it leaves the heap, since a cheaper way may turn up after
    // it is first reached. With links 0-1 of 1, 1-2 of 2 and 0-2 of 5, node 2 enters at 5, then
    // again at 3 by way of 1, and the route is 0, 1, 2.
    if (node.id == destination) {
      for (int at = destination; at != source; at = prev.at(at)) output.push_back(at);
      output.push_back(source);
      std::ranges::reverse(output);
      return true;
    }
    for (const int next : neighbours(node.id)) {
      const float alt = dis.at(node.id) + weight(node.id, next);
      // On equal cost the earlier predecessor stays. Weights must not be negative, or the
      // predecessor of a node already visited could change.
      if (const auto known = dis.find(next); known != dis.end() && alt >= known->second) continue;
      dis[next] = alt;
      prev[next] = node.id;
      heap.Add(&nodes.emplace_back(DistanceNode{alt, next}));
    }
  }
  return false;
}

// RouteLogic: the waypoints.

void RouteLogic::OnLoad(const Ref<platform::Node>& root) {
  const std::vector<Ref<PathNode>> found = root->GetComponentsInChildren<PathNode>();
  for (const Ref<PathNode>& node : found) {
    if (!nodes.TryAdd(node->id, node)) throw Error(Format("Two waypoints of the scene have the id {0}", node->id));
    // Every waypoint gets its entry before any link is made, because a successor may come later in
    // the list than the node that names it.
    nextNodes.Add(node->id, {});
    weights[{node->id, node->id}] = 0;
  }
  nextNodes.Add(kStart, {});
  for (const Ref<PathNode>& node : found) {
    for (const Ref<PathNode>& next : node->successors) {
      if (!next) continue;
      // A link listed on one side runs both ways. Its length is measured once, here, so a waypoint
      // that moves later keeps its old weights.
      nextNodes.At(node->id).Add(next->id);
      nextNodes.At(next->id).Add(node->id);
      const float length = std::sqrt(SqrLength(next->GetNode().Position() - node->GetNode().Position()));
      weights[{node->id, next->id}] = length;
      weights[{next->id, node->id}] = length;
    }
  }
}

Vec3 RouteLogic::GetPosition(int id) const { return nodes.At(id)->GetNode().Position(); }

bool RouteLogic::FindRouteDijkstra(Vec3 current, int oneHand, int theOtherHand, int destination,
                                   std::vector<int>& output) {
  // The start is joined to both hands so that a single search weighs them together. If they lie 2
  // and 3 away and the destination is 9 and 5 beyond them, the totals are 11 and 8, and the route
  // goes by the second hand.
  SetFirst(current, oneHand, theOtherHand);
  const bool found = dij.FindRoute(
      kStart, destination, [this](int id) -> const OrderedSet<int>& { return nextNodes.At(id); },
      [this](int from, int to) { return weights.at({from, to}); }, output);
  // The route opens with kStart, which is no waypoint and has no position to walk to.
  if (found) output.erase(output.begin());
  ResetFirst(oneHand, theOtherHand);
  return found;
}

bool RouteLogic::FindRoute(int oneHand, int theOtherHand, int destination, std::vector<int>& output) {
  // The first hand wins whenever it has a route, even a longer one. A failed try adds nothing to
  // output, so the second can fill the same list.
  return FindRoute(oneHand, destination, output) || FindRoute(theOtherHand, destination, output);
}

bool RouteLogic::FindRoute(int source, int destination, std::vector<int>& output) {
  prev.clear();
  bfsqueue.clear();
  visited.Clear();
  bfsqueue.push_back(source);
  prev[source] = source;
  visited.Add(source);
  while (!bfsqueue.empty()) {
    const int id = bfsqueue.front();
    bfsqueue.pop_front();
    if (id == destination) {
      for (int at = destination; at != source; at = prev.at(at)) output.push_back(at);
      output.push_back(source);
      // The whole list is turned round, so output must be empty on entry; this search does not
      // clear it.
      std::ranges::reverse(output);
      return true;
    }
    const OrderedSet<int>* next = nextNodes.Find(id);
    if (!next) continue;
    for (const int neighbour : *next) {
      // Marking a waypoint when it is queued, not when it is taken out, keeps it from being queued
      // twice and fixes its predecessor to the first, shortest way in.
      if (!visited.Add(neighbour)) continue;
      prev[neighbour] = id;
      bfsqueue.push_back(neighbour);
    }
  }
  return false;
}

void RouteLogic::YYY() {
  Dijkstra search;
  const OrderedMap<int, OrderedSet<int>> links{{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}};
  const auto weight = [](int a, int b) {
    // Sorting the two ids gives both directions of a link the same weight.
    const std::pair<int, int> key = std::minmax(a, b);
    return key == std::pair{0, 1} ? 1.0f : key == std::pair{1, 2} ? 2.0f : 5.0f;
  };
  std::vector<int> route;
  const bool found =
      search.FindRoute(0, 2, [&](int id) -> const OrderedSet<int>& { return links.At(id); }, weight, route);
  platform::Log::Error(Format("{0}", found));
  std::string text;
  for (const int id : route) text += Format("{0} - > ", id);
  platform::Log::Error(text);
}

// The character's place leads to both hands, and nothing leads back to it.
void RouteLogic::SetFirst(Vec3 current, int oneHand, int theOtherHand) {
  for (const int hand : {oneHand, theOtherHand}) {
    nextNodes.At(kStart).Add(hand);
    const float length = std::sqrt(SqrLength(GetPosition(hand) - current));
    weights[{kStart, hand}] = length;
    weights[{hand, kStart}] = length;
  }
}

void RouteLogic::ResetFirst(int oneHand, int theOtherHand) {
  // The hands of this call must go, or the next search could set out through them from another
  // place.
  nextNodes.At(kStart).Clear();
  for (const int hand : {oneHand, theOtherHand}) {
    weights.erase({kStart, hand});
    weights.erase({hand, kStart});
  }
}

}  // namespace fern
