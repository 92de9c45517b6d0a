#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "platform/draw/picture.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {
namespace {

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
  EXPECT_EQ(heard, "start:idle complete:idle ");
  for (int i = 0; i < 4; ++i) skeleton.Advance(0.5f);
  EXPECT_EQ(heard, "start:idle complete:idle complete:idle end:idle start:wave complete:wave ");
}

TEST_F(SkeletonTest, ListenerMayReplaceTheClipThatCompleted) {
  skeleton.onComplete.Add({this, [this](const std::string&) { skeleton.SetAnimation("idle", true); }});
  skeleton.SetAnimation("wave", false);
  skeleton.AddAnimation("wave", false);
  skeleton.Advance(0.5f);
  EXPECT_EQ(heard, "start:wave complete:wave end:wave start:idle ");
}

TEST_F(SkeletonTest, UnknownClipLeavesTheCurrentOnePlaying) {
  skeleton.SetAnimation("idle", true);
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
  EXPECT_FALSE(start.Apply(fresh));
  EXPECT_EQ(fresh.CurrentAnimation(), "idle");
}

}  // namespace
}  // namespace fern::platform
