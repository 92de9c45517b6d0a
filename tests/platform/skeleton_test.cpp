/*
 * Plays small rigs written as text and checks the events, the starting clip and the reach of a
 * clip. The fixture joins start, complete and end events into one string, so a single comparison
 * covers both their order and their number. Time moves just through Advance, which makes the
 * moments exact.
 */
#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "platform/draw/picture.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {
namespace {

// Also an Object, so that it can be named as the owner of its listeners.
class SkeletonTest : public testing::Test, public Object {
 protected:
  SkeletonTest() {
    const Ptr<Rig> rig = Rig::Parse("piece body picture=*\nclip idle 1\nclip wave 0.5", "test.rig");
    skeleton.SetData(Make<SkeletonData>("figure", rig, std::vector{Picture::White()}));
    skeleton.onStart.Add({this, [this](const std::string& clip) { heard += "start:" + clip + ' '; }});
    skeleton.onComplete.Add({this, [this](const std::string& clip) { heard += "complete:" + clip + ' '; }});
    skeleton.onEnd.Add({this, [this](const std::string& clip) { heard += "end:" + clip + ' '; }});
  }

  Skeleton skeleton;
  std::string heard;
};

TEST_F(SkeletonTest, QueuedClipFollowsTheCurrentPassOfALoopAndCompletesOnce) {
  skeleton.SetAnimation("idle", true);
  skeleton.Advance(1.25f);
  skeleton.AddAnimation("wave", false);
  skeleton.Advance(0.5f);
  // The loop stands at 1.75 s, inside its second pass, so the queued clip still waits.
  EXPECT_EQ(heard, "start:idle complete:idle ");
  for (int i = 0; i < 4; ++i) skeleton.Advance(0.5f);
  // The pass ends at 2 s and wave takes over. It lasts half a second and does not loop, so the
  // remaining steps add nothing after its one completion.
  EXPECT_EQ(heard, "start:idle complete:idle complete:idle end:idle start:wave complete:wave ");
}

TEST_F(SkeletonTest, ListenerMayReplaceTheClipThatCompleted) {
  // Added after the fixture's listener, so the completion is written down before the clip is
  // replaced.
  skeleton.onComplete.Add({this, [this](const std::string&) { skeleton.SetAnimation("idle", true); }});
  skeleton.SetAnimation("wave", false);
  skeleton.AddAnimation("wave", false);
  skeleton.Advance(0.5f);
  // The queued wave never starts: setting a clip from the listener also drops what was waiting.
  EXPECT_EQ(heard, "start:wave complete:wave end:wave start:idle ");
}

TEST_F(SkeletonTest, UnknownClipLeavesTheCurrentOnePlaying) {
  skeleton.SetAnimation("idle", true);
  // The name is checked before anything is changed, so the clip that plays is not lost.
  EXPECT_THROW(skeleton.SetAnimation("fly", true), ArgumentError);
  EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
}

// The world's and the canvas's skeleton components both begin this way.
TEST_F(SkeletonTest, ATemplatesStartRefusesAClipThatTheFigureLacksAndGivesTheFigureOnce) {
  SkeletonStart start{skeleton.Data(), "fly"};
  EXPECT_THROW(start.Validate(), ParseError);
  start.animation = "wave";
  start.Validate();

  Skeleton fresh;
  EXPECT_TRUE(start.Apply(fresh));
  EXPECT_EQ(fresh.CurrentAnimation(), "wave");
  fresh.SetAnimation("idle", true);
  // The second call reports that it gave nothing and leaves the clip chosen since then alone.
  EXPECT_FALSE(start.Apply(fresh));
  EXPECT_EQ(fresh.CurrentAnimation(), "idle");
}

// Where a figure is drawn as it plays: a clip that lifts a piece past the setup pose reaches that far, and a clip
// that the figure lacks, or one that moves nothing, no further than the setup pose.
TEST(SkeletonReach, AClipReachesAsFarAsItsPiecesGoAndNoFurther) {
  // The tool is invisible in the setup pose. Swing shows it and lifts it by 300 at half time, then
  // brings it back, so looking at the first and last moments alone would miss the peak.
  const Ptr<Rig> rig = Rig::Parse(
      "piece body picture=*\npiece tool parent=body picture=* y=0 alpha=0\nclip idle 1\nclip swing 1\n"
      "  tool alpha 1\n  tool y 0 0.5:300 0",
      "test.rig");
  const auto figure = Make<SkeletonData>("figure", rig, std::vector{Picture::White(), Picture::White()});
  const Rect setup = figure->Bounds();
  EXPECT_EQ(figure->Reach("idle"), setup);
  EXPECT_EQ(figure->Reach("fly"), setup);
  const Rect swing = figure->Reach("swing");
  EXPECT_NEAR(swing.Max().y, setup.Max().y + 300, 1);
  EXPECT_EQ(swing.y, setup.y);
  EXPECT_EQ(swing.x, setup.x);
  EXPECT_EQ(swing.width, setup.width);
  EXPECT_EQ(figure->Reach("swing"), swing) << "the same, once worked out";
}

}  // namespace
}  // namespace fern::platform
