#include "map/search/route_logic.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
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

// The search.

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
  heap.Add(&nodes.emplace_back(DistanceNode{0, source}));
  while (!heap.Empty()) {
    const DistanceNode node = *heap.Remove();
    // A node that was reached again more cheaply is left in the heap; its older entries are passed over.
    if (!visited.Add(node.id)) continue;
    if (node.id == destination) {
      for (int at = destination; at != source; at = prev.at(at)) output.push_back(at);
      output.push_back(source);
      std::ranges::reverse(output);
      return true;
    }
    for (const int next : neighbours(node.id)) {
      const float alt = dis.at(node.id) + weight(node.id, next);
      if (const auto known = dis.find(next); known != dis.end() && alt >= known->second) continue;
      dis[next] = alt;
      prev[next] = node.id;
      heap.Add(&nodes.emplace_back(DistanceNode{alt, next}));
    }
  }
  return false;
}

// The waypoints.

void RouteLogic::OnLoad(const Ref<platform::Node>& root) {
  const std::vector<Ref<PathNode>> found = root->GetComponentsInChildren<PathNode>();
  for (const Ref<PathNode>& node : found) {
    if (!nodes.TryAdd(node->id, node)) throw Error(Format("Two waypoints of the scene have the id {0}", node->id));
    nextNodes.Add(node->id, {});
    weights[{node->id, node->id}] = 0;
  }
  nextNodes.Add(kStart, {});
  for (const Ref<PathNode>& node : found) {
    for (const Ref<PathNode>& next : node->successors) {
      if (!next) continue;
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
  SetFirst(current, oneHand, theOtherHand);
  const bool found = dij.FindRoute(
      kStart, destination, [this](int id) -> const OrderedSet<int>& { return nextNodes.At(id); },
      [this](int from, int to) { return weights.at({from, to}); }, output);
  if (found) output.erase(output.begin());
  ResetFirst(oneHand, theOtherHand);
  return found;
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
  nextNodes.At(kStart).Clear();
  for (const int hand : {oneHand, theOtherHand}) {
    weights.erase({kStart, hand});
    weights.erase({hand, kStart});
  }
}

}  // namespace fern
