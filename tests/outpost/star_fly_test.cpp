#include <gtest/gtest.h>

#include <vector>

#include "base/routine.h"
#include "outpost/views/world_map_star_manager.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

void Frame(float seconds) {
  RoutineRunner::Main().Tick(seconds, seconds);
  RoutineRunner::Main().EndFrame();
}

// The stars leave 0.2 s apart, each arrives once, and a release in mid-launch stops the rest without calling back.
TEST(StarFly, StarsLeaveAFifthOfASecondApartAndEachArrivesOnce) {
  const Ref<platform::Node> root = platform::Node::Create("root");
  const Ref<platform::Node> target = platform::Node::Create("target", root);
  target->SetPosition(Vec3(0));
  const Ref<platform::Node> start = platform::Node::Create("start", root);
  start->SetPosition(Vec3(100, 0, 0));
  int arrived = 0;
  Object owner;
  // A hundred units at one a second: no star arrives while they are launched.
  WorldMapStarManager stars(1, target, root, Action<>(&owner, [&] { ++arrived; }));

  stars.SetEffect(3, start);
  EXPECT_EQ(stars.Flying(), 1) << "the first leaves at once";
  std::vector<float> departures;
  float clock = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const int before = stars.Flying();
    Frame(0.02f);
    clock += 0.02f;
    stars.Update(0.02f);
    if (stars.Flying() > before) departures.push_back(clock);
  }
  ASSERT_EQ(departures.size(), 2u);
  EXPECT_NEAR(departures[0], 0.2f, 0.03f);
  EXPECT_NEAR(departures[1], 0.4f, 0.03f);
  EXPECT_EQ(arrived, 0);
  stars.Update(200);
  EXPECT_EQ(arrived, 3) << "each arrives";
  stars.Update(1);
  EXPECT_EQ(arrived, 3) << "once";

  // A star that starts on its target takes no time and arrives on the next frame.
  stars.SetEffect(5, target);
  EXPECT_EQ(arrived, 3);
  stars.Update(0.001f);
  EXPECT_EQ(arrived, 4);
  stars.Release();
  EXPECT_EQ(stars.Flying(), 0);
  for (int frame = 0; frame < 60; ++frame) {
    Frame(0.02f);
    stars.Update(0.02f);
  }
  EXPECT_EQ(stars.Flying(), 0) << "no star leaves after a release";
  EXPECT_EQ(arrived, 4) << "and none is called back";
  root->Destroy();
}

}  // namespace
}  // namespace fern
