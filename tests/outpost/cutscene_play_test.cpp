#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/cutscene_tracks.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/timeline_logic.h"
#include "persistence/player.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/timeline/timeline_player.h"
#include "playtest/playtest.h"

namespace fern {
namespace {

// The camera sees only the cutscene's backdrop: none of the screen shows the clear colour past its edges.
void TheBackdropFillsTheView(const Ptr<TimelineLogic>& timeline, std::string_view when) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  ASSERT_TRUE(camera);
  const Rect backdrop = timeline->Scene()->Find("Backdrop")->GetComponent<platform::SpriteRenderer>()->Bounds();
  const Vec2 screen = platform::Screen::Size();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(screen.x, 0), Vec2(0, screen.y), screen}) {
    const Vec3 at = camera->ScreenToWorldPoint(Vec3(corner, 10));
    EXPECT_TRUE(at.x >= backdrop.x && at.x <= backdrop.Max().x && at.y >= backdrop.y && at.y <= backdrop.Max().y)
        << when << ": the screen's corner " << corner.x << "," << corner.y << " shows " << at.x << "," << at.y
        << ", past the backdrop";
  }
}

// The camp fire, the second plan, stands clear of both friends: behind the guide's head it read as drawn over it.
void TheFireStandsClearOfTheFriends(const Ptr<TimelineLogic>& timeline) {
  const Ref<platform::Node> fire = timeline->Scene()->Find("Camp/Plan2");
  ASSERT_TRUE(fire && fire->ActiveInHierarchy());
  const Rect flame = fire->GetComponent<platform::SpriteRenderer>()->Bounds();
  for (const std::string_view who : {"NPC/Guide", "NPC/Friend"}) {
    const Ref<platform::Node> body = timeline->Scene()->Find(who);
    ASSERT_TRUE(body);
    const Rect drawn = platform::Affine::FromMatrix(body->LocalToWorld())
                           .Apply(body->GetComponent<platform::SkeletonRenderer>()->SetupBounds());
    EXPECT_FALSE(flame.Overlaps(drawn)) << "the fire at " << flame.x << "," << flame.y << " (" << flame.width << "x"
                                        << flame.height << ") meets " << who << " at " << drawn.x << "," << drawn.y
                                        << " (" << drawn.width << "x" << drawn.height << ")";
  }
}

// The first outpost's cutscene, played as the outpost plays it: frozen at the saved step, then on to the plan's step,
// held by its greeting until a touch, stopped at the step, played on when the plan moves, and ended by its completion.
TEST(OutpostCutscene, PlaysFromTheSavedStepToThePlansStepWaitsForATapAndEndsOnItsCompletion) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  outposts->currOutpostId = 1;
  const Ptr<OutpostChapterData> chapter = outposts->ChapterData(1);
  ASSERT_EQ(outposts->GetTargetStepId(1), 1);

  std::vector<int> finished;
  std::vector<int> completed;
  int starts = 0;
  Object owner;
  Subscriptions bus;
  bus.Add(MSG_OUTPOST_STEP_PLAY_FINISH, {&owner, [&](int step) { finished.push_back(step); }});
  bus.Add(MSG_OUTPOST_TIMELINE_COMPLTED, {&owner, [&](int outpost) { completed.push_back(outpost); }});
  bus.Add(MSG_OUTPOST_START_PLAY, {&owner, [&] { ++starts; }});

  const Ptr<TimelineLogic> timeline = Make<TimelineLogic>(chapter);
  bus.Add(MSG_OUTPOST_RESUME_TIMELINE, {&owner, [&] { timeline->Resume(); }});
  timeline->SetStepStartTime(chapter->step);
  EXPECT_TRUE(timeline->IsPlayingStep());
  timeline->PlayStep(chapter->step);
  EXPECT_EQ(starts, 1);

  game.Wait(1);
  ASSERT_TRUE(timeline->HasTap()) << "the greeting waits for a touch";
  TheBackdropFillsTheView(timeline, "at the greeting");
  EXPECT_EQ(timeline->Director()->State(), platform::PlayState::Paused);
  timeline->OnGestureDown();
  EXPECT_FALSE(timeline->HasTap());
  timeline->OnGestureDown();  // a second touch does nothing
  game.Wait(3);
  EXPECT_EQ(chapter->step, 1);
  EXPECT_EQ(finished, std::vector<int>{1});
  EXPECT_EQ(timeline->Director()->State(), platform::PlayState::Paused) << "held at the plan's step";
  EXPECT_FALSE(timeline->IsPlayingStep());

  // The guide ran in, and stands idle again since its clip ended.
  const Ref<platform::Node> guide = timeline->Scene()->Find("NPC/Guide");
  EXPECT_EQ(guide->GetComponent<platform::SkeletonRenderer>()->GetSkeleton().CurrentAnimation(), "idle");
  // The boat now takes the player home when tapped.
  EXPECT_NE(timeline->Scene()->Find("Boat")->GetComponent<PassiveSignalData>()->clickSignalId, -1);

  // The plan moves on two: the cutscene plays past step 2 and stops at 3.
  outposts->PlanId(1)->SetData(103);
  timeline->Resume();
  game.Wait(5);
  EXPECT_EQ(chapter->step, 3);
  EXPECT_EQ(finished, (std::vector<int>{1, 3}));
  TheBackdropFillsTheView(timeline, "at the third step");
  TheFireStandsClearOfTheFriends(timeline);

  // The last plan: on to the end, whose completion marks the outpost's story played.
  outposts->PlanId(1)->SetData(108);
  timeline->Resume();
  game.Wait(16);
  EXPECT_EQ(chapter->completed, 1);
  EXPECT_EQ(chapter->step, 9) << "the last plan plays on past the last step";
  EXPECT_EQ(completed, std::vector<int>{1});
  TheBackdropFillsTheView(timeline, "at the end");
  const int before = starts;
  timeline->Resume();
  EXPECT_EQ(starts, before) << "a completed story plays no more";
  timeline->Release();
  EXPECT_FALSE(timeline->Scene());
}

}  // namespace
}  // namespace fern
