#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"

namespace fern {

class RouteLogic;

// Relays the bus messages of the decoration scene to the scene's services, from BindEvent until RelieveEvent. So far
// it answers the walking characters' questions about their routes.
class RenovationEvent : public Object {
 public:
  void BindEvent();
  void RelieveEvent();

  // The scene's waypoints, which the scene owns.
  RouteLogic* route = nullptr;

 private:
  void PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction, Action<std::vector<int>> callBack);
  void PathPosition(int nodeId, Action<Vec3> callBack);

  Subscriptions subscriptions;
};

}  // namespace fern
