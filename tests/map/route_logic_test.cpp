/*
 * Checks the search for a way between waypoints, both through RouteLogic itself and through the
 * messages a walking character sends. The fixture hangs PathNode components under a scene root,
 * links them and then loads the root into RouteLogic. Tests that add waypoints build a new
 * RouteLogic after adding them. FindRouteDijkstra weighs distance and FindRoute counts waypoints,
 * so the two can choose differently on the same scene.
 */
#include <gmock/gmock.h>

#include "homeland/messages.h"
#include "homeland/renovation/renovation_event.h"
#include "map/search/route_logic.h"
#include "platform/scene/node.h"
#include "tests/support/error_log.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Waypoints on a line: 0 at x 0, 1 at x 1, 2 at x 3, and 3 off to the side of 2, linked only from 3's side.
class RouteLogicTest : public InterfaceTest {
 protected:
  RouteLogicTest() {
    for (const auto& [id, x, y] : {std::tuple{0, 0.0f, 0.0f}, {1, 1.0f, 0.0f}, {2, 3.0f, 0.0f}, {3, 3.0f, 2.0f}}) {
      const auto node = platform::Node::Create(Format("{0}", id), root)->AddComponent<PathNode>();
      node->id = id;
      node->GetNode().SetPosition({x, y, 0});
      waypoints.push_back(node);
    }
    waypoints[0]->successors = {waypoints[1]};
    waypoints[1]->successors = {waypoints[2]};
    waypoints[3]->successors = {waypoints[2]};
    routes.OnLoad(root);
  }

  std::vector<int> Route(Vec3 from, int oneHand, int theOtherHand, int to) {
    std::vector<int> route;
    routes.FindRouteDijkstra(from, oneHand, theOtherHand, to, route);
    return route;
  }

  Ref<platform::Node> root = platform::Node::Create("scene");
  std::vector<Ref<PathNode>> waypoints;
  RouteLogic routes;
};

TEST_F(RouteLogicTest, ACharacterWalksFromTheNearerHandThroughEveryWaypointOnTheWay) {
  // From x 0.2 the walk by hand 0 is 0.2 + 1 + 2 + 2 = 5.2 and by hand 1 it is 0.8 + 2 + 2 = 4.8,
  // so the route begins at 1 although 0 is closer to the start.
  EXPECT_THAT(Route({0.2f, 0, 0}, 0, 1, 3), ElementsAre(1, 2, 3)) << "a link written on one side goes both ways";
  EXPECT_THAT(Route({0.2f, 0, 0}, 0, 1, 0), ElementsAre(0));
}

// Both hands give a walk of length 1 here, and the tie goes to the route without the waypoint
// already stood on.
TEST_F(RouteLogicTest, OnAHandTheOtherHandIsTheWholeRoute) { EXPECT_THAT(Route({0, 0, 0}, 0, 1, 1), ElementsAre(1)); }

TEST_F(RouteLogicTest, TheDiagnosticFindsTheShorterWayOverTheDirectLink) {
  ErrorLog log;
  routes.YYY();
  EXPECT_EQ(log.text, Format("{0}\n0 - > 1 - > 2 - > \n", true));
}

TEST_F(RouteLogicTest, TheFewestWaypointsLeadFromAHandToTheDestination) {
  const auto fewest = [&](int from, int to) {
    std::vector<int> route;
    EXPECT_TRUE(routes.FindRoute(from, to, route));
    return route;
  };
  EXPECT_THAT(fewest(0, 3), ElementsAre(0, 1, 2, 3)) << "a link written on one side goes both ways";
  EXPECT_THAT(fewest(3, 0), ElementsAre(3, 2, 1, 0));
  EXPECT_THAT(fewest(2, 2), ElementsAre(2));

  // A far waypoint tied to 0 and 3 makes a way of fewer waypoints, however long it is.
  const auto shortcut = platform::Node::Create("shortcut", root)->AddComponent<PathNode>();
  shortcut->id = 4;
  // The way through 4 is about 138 long against 5 along the line, yet it has three waypoints
  // against four, so a search by distance would fail here.
  shortcut->GetNode().SetPosition({50, 50, 0});
  shortcut->successors = {waypoints[0], waypoints[3]};
  RouteLogic withShortcut;
  withShortcut.OnLoad(root);
  std::vector<int> route;
  EXPECT_TRUE(withShortcut.FindRoute(0, 3, route));
  EXPECT_THAT(route, ElementsAre(0, 4, 3));
}

TEST_F(RouteLogicTest, WhenOneHandLeadsNowhereTheOtherIsTried) {
  const auto lone = platform::Node::Create("lone", root)->AddComponent<PathNode>();
  lone->id = 9;
  const auto island = platform::Node::Create("island", root)->AddComponent<PathNode>();
  island->id = 8;
  island->successors = {lone};
  RouteLogic scene;
  scene.OnLoad(root);
  std::vector<int> route;
  // 9 reaches just 8, so the search turns to hand 0, and the route keeps no trace of the failed
  // try.
  EXPECT_TRUE(scene.FindRoute(9, 0, 2, route));
  EXPECT_THAT(route, ElementsAre(0, 1, 2));
  route.clear();
  EXPECT_FALSE(scene.FindRoute(0, 1, 8, route));
  EXPECT_THAT(route, IsEmpty());
}

TEST_F(RouteLogicTest, AWaypointOutOfReachGivesNoRoute) {
  const auto lone = platform::Node::Create("lone", root)->AddComponent<PathNode>();
  lone->id = 9;
  RouteLogic withLone;
  withLone.OnLoad(root);
  // Starting with a 7 in it shows that a failed search empties the caller's vector rather than
  // merely adding nothing.
  std::vector<int> route{7};
  EXPECT_FALSE(withLone.FindRouteDijkstra({0, 0, 0}, 0, 1, 9, route));
  EXPECT_TRUE(route.empty());
}

TEST_F(RouteLogicTest, AWalkingCharacterAsksTheSceneForItsWayAndIsAlwaysAnswered) {
  platform::Node::Create("lone", root)->AddComponent<PathNode>()->id = 9;
  RouteLogic scene;
  scene.OnLoad(root);
  RenovationEvent relay;
  relay.route = &scene;
  relay.BindEvent();
  std::vector<std::vector<int>> answers;
  const Action<std::vector<int>> hear(this, [&](std::vector<int> way) { answers.push_back(way); });
  Notify(MSG_RENOVATION_PATH_FIND, Vec3(0.2f, 0, 0), 0, 1, 3, hear);
  // Waypoint 9 has no links, yet the callback still runs, with an empty list, so a caller waiting
  // for an answer is not left hanging.
  Notify(MSG_RENOVATION_PATH_FIND, Vec3(0.2f, 0, 0), 0, 1, 9, hear);
  EXPECT_THAT(answers, ElementsAre(ElementsAre(1, 2, 3), IsEmpty()));

  // No waypoint lies at -1, so finding (3, 0, 0) here later proves that the callback ran.
  Vec3 where(-1);
  Notify(MSG_RENOVATION_PATH_POSITION, 2, Action<Vec3>(this, [&](Vec3 at) { where = at; }));
  EXPECT_EQ(where, Vec3(3, 0, 0));

  relay.RelieveEvent();
  Notify(MSG_RENOVATION_PATH_FIND, Vec3(0.2f, 0, 0), 0, 1, 3, hear);
  EXPECT_EQ(answers.size(), 2u) << "no longer listening";
}

}  // namespace
}  // namespace fern
