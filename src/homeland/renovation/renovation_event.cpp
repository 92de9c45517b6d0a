#include "homeland/renovation/renovation_event.h"

#include "homeland/messages.h"
#include "map/search/route_logic.h"

namespace fern {

void RenovationEvent::BindEvent() {
  subscriptions.Add(MSG_RENOVATION_PATH_FIND, {this, &RenovationEvent::PathFind});
  subscriptions.Add(MSG_RENOVATION_PATH_POSITION, {this, &RenovationEvent::PathPosition});
}

void RenovationEvent::RelieveEvent() { subscriptions.Clear(); }

// Whoever asks hears back, also when there is no way.
void RenovationEvent::PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction,
                               Action<std::vector<int>> callBack) {
  std::vector<int> nodes;
  if (route) route->FindRouteDijkstra(current, oneHand, theOtherHand, destinction, nodes);
  if (callBack) callBack(nodes);
}

void RenovationEvent::PathPosition(int nodeId, Action<Vec3> callBack) {
  if (route && callBack) callBack(route->GetPosition(nodeId));
}

}  // namespace fern
