/*
 * Plays one timeline in small steps and checks what it delivers and shows. The fixture builds a
 * stage with three nodes and a player, and writes each signal into heard as its id and the
 * player's time. Probe clips write their starts and stops into a log of their own. Tests can hang
 * a reaction on a signal, which runs in the middle of delivery and may pause, seek or destroy the
 * player. The last test needs no stage and checks what parsing refuses.
 */
#include "platform/timeline/timeline_player.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/format.h"
#include "platform/assets/asset_store.h"
#include "platform/motion/clip.h"
#include "platform/timeline/timeline_behaviour.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the player does with each clip of the "probe" kind.
std::vector<std::string>& ProbeLog() {
  // One list for all probes, because the player makes them itself and a test holds no pointer to
  // them.
  static std::vector<std::string> log;
  return log;
}

class Probe : public TimelineBehaviour {
 public:
  void OnStart(Node* bound) override { ProbeLog().push_back("start " + tag + " on " + (bound ? bound->Name() : "-")); }
  void OnStop(Node* bound) override { ProbeLog().push_back("stop " + tag + " on " + (bound ? bound->Name() : "-")); }
  void ProcessFrame(Node*, double localTime) override { lastFrame = localTime; }

  std::string tag;
  double lastFrame = -1;
};

// The settings carry the clip's own attributes, such as tag. A missing tag and an empty one are
// refused alike.
Ptr<TimelineBehaviour> MakeProbe(const OrderedMap<std::string, std::string>& settings) {
  Ptr<Probe> probe = Make<Probe>();
  probe->tag = settings.GetOr("tag");
  if (probe->tag.empty()) throw ParseError("a probe needs a tag");
  return probe;
}

class Timelines : public WidgetStage {
 protected:
  Timelines() {
    TimelineKinds::Register("probe", &MakeProbe);
    // Moves 200 along x in 2 s. The cam track starts it at 1, so x is 100 at time 2 and 200 from
    // time 3 on.
    AssetStore::Add<Clip>("tl_slide", Clip::Parse(R"(
      <clip name="tl_slide"><track property="position" keys="0: 0,0; 2: 200,0"/></clip>)"));
    stage = Node::Create("stage", canvas);
    // No track is bound to main at first; it is there for the test that binds tracks again.
    for (const char* name : {"camera", "main", "girl"}) Node::Create(name, stage);
    player = stage->AddComponent<TimelinePlayer>();
    player->onSignal.Add({player.Get(), [this](TimelinePlayer& from, int id) {
                            // Written down before the reaction runs, so the time is still the one
                            // of delivery even if the reaction seeks.
                            heard.push_back(Format("{0}@{1}", id, from.Time()));
                            if (const auto* reaction = reactions.Find(id)) (*reaction)(from);
                          }});
    // Signals 20 and 21 share a time, to show what happens between two markers of the same moment.
    // The probe clips meet at 2.5, which is allowed, and the length of 6 leaves a stretch at the
    // end with nothing in it.
    player->SetTimeline(Timeline::Parse(R"(
      <timeline name="story" length="6">
        <signal time="1" id="10"/>
        <signal time="2" id="20"/>
        <signal time="2" id="21"/>
        <signal time="4" id="40"/>
        <track name="cam" kind="animation" bind="camera"><clip start="1" end="3" clip="tl_slide"/></track>
        <track name="cast" kind="activation" bind="girl"><clip start="0.5" end="3.5"/></track>
        <track name="acting" kind="probe" bind="girl">
          <clip start="1.5" end="2.5" tag="wave"/>
          <clip start="2.5" end="5" tag="bow"/>
        </track>
      </timeline>)"));
  }

  // Plays on in steps of one frame, for that many seconds.
  void PlayFor(double seconds) {
    // The half rounds to the nearest frame, so a product that falls just below a whole number does
    // not lose one.
    for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) player->Advance(1.0 / 30);
  }
  Node& Named(std::string_view name) const { return *stage->Find(name); }

  Ref<Node> stage;
  Ref<TimelinePlayer> player;
  std::vector<std::string> heard;
  // Looked up by signal id at each delivery, so a test may set or replace a reaction between
  // steps.
  OrderedMap<int, std::function<void(TimelinePlayer&)>> reactions;
};

TEST_F(Timelines, ASeekThenPlayDeliversTheMarkersFromExactlyThatTime) {
  // A marker at exactly the time sought is still to come: seeking to 1 delivers signal 10, while
  // seeking to 1.001 is already past it.
  const std::pair<double, std::vector<std::string>> cases[] = {
      {0, {"10@1", "20@2", "21@2"}},
      {1, {"10@1", "20@2", "21@2"}},
      {1.001, {"20@2", "21@2"}},
      {2, {"20@2", "21@2"}},
  };
  for (const auto& [seek, expected] : cases) {
    heard.clear();
    player->Stop();
    player->SetTime(seek);
    player->Play();
    EXPECT_THAT(heard, IsEmpty()) << "nothing is delivered before the time moves";
    // Ends at 2.5 whatever the seek was, so the cases differ in their start alone.
    player->Advance(2.5 - seek);
    EXPECT_EQ(heard, expected) << "seek " << seek;
  }
}

TEST_F(Timelines, SettingTheTimeAndEvaluatingShowTheMomentButDeliverNothing) {
  player->SetTime(2);
  player->Evaluate();
  EXPECT_EQ(Named("camera").LocalPosition().x, 100);
  // The cast clip runs from 0.5 to 3.5, so the girl is shown at 2 and hidden at 4.
  EXPECT_TRUE(Named("girl").ActiveSelf());
  player->SetTime(4);
  player->Evaluate();
  EXPECT_EQ(Named("camera").LocalPosition().x, 200) << "between its clips a track holds the last one's end";
  EXPECT_FALSE(Named("girl").ActiveSelf());
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(ProbeLog(), IsEmpty()) << "evaluating starts no clip";
  EXPECT_EQ(player->State(), PlayState::Stopped);
}

TEST_F(Timelines, APauseInsideAMarkerStopsThereAndPlayingOnDoesNotDeliverItAgain) {
  reactions.Set(20, [](TimelinePlayer& from) { from.Pause(); });
  player->Play();
  PlayFor(3);
  EXPECT_THAT(heard, ElementsAre("10@1", "20@2")) << "the marker beside the pausing one waits for the resume";
  EXPECT_EQ(player->State(), PlayState::Paused);
  // Exactly the marker's time, not the end of the frame in which it was reached.
  EXPECT_EQ(player->Time(), 2);
  EXPECT_EQ(Named("camera").LocalPosition().x, 100) << "the scene shows the pausing marker's moment";
  // Advancing a paused player moves nothing.
  PlayFor(1);
  EXPECT_EQ(player->Time(), 2);

  // As a cutscene goes on after a tap: seek to the time where it paused, and play.
  player->SetTime(player->Time());
  player->Play();
  PlayFor(0.5);
  // Seeking to the place of the pause is not like a fresh seek to 2, which would deliver 20 again.
  // The player has to remember which markers of that moment are done, and goes on with 21.
  EXPECT_THAT(heard, ElementsAre("10@1", "20@2", "21@2"));
  player->Resume();  // on a playing player: nothing
  PlayFor(2);
  EXPECT_THAT(heard, ElementsAre("10@1", "20@2", "21@2", "40@4"));
}

TEST_F(Timelines, AMarkerCanSeekAheadOrEndTheStoryWithoutTheRestOfItsStep) {
  reactions.Set(10, [](TimelinePlayer& from) {
    from.SetTime(4);
    from.Play();
  });
  player->Play();
  player->Advance(3);
  EXPECT_THAT(heard, ElementsAre("10@1")) << "the markers of the step after the seek are not delivered";
  // The rest of the 3 s step is dropped, so the time stays where the reaction put it.
  EXPECT_EQ(player->Time(), 4);
  player->Advance(0.1);
  EXPECT_THAT(heard, ElementsAre("10@1", "40@4")) << "the marker at the seek comes with the next step";

  // A listener that takes the player's whole node away in mid-delivery.
  heard.clear();
  reactions.Set(10, [this](TimelinePlayer&) { stage->Destroy(); });
  player->Stop();
  player->Play();
  // Whole frames have to pass here, since Destroy is carried out by the frame and not at the call.
  Frames(40);
  EXPECT_THAT(heard, ElementsAre("10@1"));
  EXPECT_FALSE(player);
}

TEST_F(Timelines, TheEndStopsThePlayerAndAnotherPlayStartsAgain) {
  int finished = 0;
  player->onFinished.Add({player.Get(), [&](TimelinePlayer&) { ++finished; }});
  player->Play();
  Frames(200);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(player->State(), PlayState::Stopped);
  // The time stays at the end after the stop, so the next Play has to go back to the beginning by
  // itself.
  EXPECT_EQ(player->Time(), 6);
  EXPECT_EQ(heard.size(), 4u);
  player->Play();
  Frames(40);
  EXPECT_EQ(heard.back(), "10@1");
}

TEST_F(Timelines, CustomClipsStartStopOnPauseStartAgainOnResumeAndHearEachFrame) {
  player->Play();
  PlayFor(1.6);
  // At 1.6 the first probe clip, which began at 1.5, is running.
  EXPECT_THAT(ProbeLog(), ElementsAre("start wave on girl"));
  player->Pause();
  player->Resume();
  PlayFor(1);
  // The pause stops the clip and the resume starts it once more. At 2.5, where the clips meet, the
  // old one stops before the new one starts.
  EXPECT_THAT(ProbeLog(), ElementsAre("start wave on girl", "stop wave on girl", "start wave on girl",
                                      "stop wave on girl", "start bow on girl"));
  player->Stop();
  EXPECT_EQ(ProbeLog().back(), "stop bow on girl");

  // Seeking while playing hands over too, and a clip hears its own time.
  ProbeLog().clear();
  player->SetTime(4.5);
  player->Play();
  // Play alone starts the clip that lies under the current time, without waiting for a step.
  EXPECT_THAT(ProbeLog(), ElementsAre("start bow on girl"));
}

TEST_F(Timelines, TracksCanBeBoundAgainAsTheMainCameraIsTakenIntoAStory) {
  EXPECT_THAT(player->Bindings().size(), 3u);
  // Bindings come in the order of the tracks in the markup.
  EXPECT_EQ(player->Bindings()[0].node.Get(), &Named("camera"));
  ASSERT_TRUE(player->Rebind("cam", &Named("main")));
  EXPECT_FALSE(player->Rebind("nothing", &Named("main")));
  player->SetTime(2);
  player->Evaluate();
  EXPECT_EQ(Named("main").LocalPosition().x, 100);
  // The camera was never moved, because the track was bound to the other node before the first
  // evaluation.
  EXPECT_EQ(Named("camera").LocalPosition().x, 0);

  player->SetTime(2);
  player->Play();
  ASSERT_TRUE(player->Rebind("acting", &Named("main")));
  // Binding a running track again stops its clip on the old node and starts it on the new one.
  EXPECT_THAT(ProbeLog(), ElementsAre("start wave on girl", "stop wave on girl", "start wave on main"));
  ASSERT_TRUE(player->Rebind("cast", nullptr));
  player->Advance(2);
  // The time is now 4, past the end of the cast clip, which would have hidden the girl had the
  // track still been bound.
  EXPECT_TRUE(Named("girl").ActiveSelf()) << "an unbound track leaves the node alone";
}

TEST(Timeline, RefusesWhatCouldNotPlay) {
  // Each case pairs markup that holds one fault with a part of the message expected for it.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<timeline length="1"/>)", "has no name"},
      {R"(<timeline name="a" length="1"><signal time="2" id="1"/></timeline>)", "holds something at 2 s"},
      {R"(<timeline name="a"><signal time="-1" id="1"/></timeline>)", "is no time"},
      {R"(<timeline name="a"><signal time="1"/></timeline>)", "has no id"},
      {R"(<timeline name="a"><track name="t" kind="animation"><clip start="0" end="1"/></track></timeline>)",
       "names no clip"},
      {R"(<timeline name="a"><track name="t" kind="activation"><clip start="1" end="1"/></track></timeline>)",
       "not after its start"},
      {R"(<timeline name="a"><track name="t" kind="activation"><clip start="0" end="2"/><clip start="1" end="3"/>)"
       R"(</track></timeline>)",
       "overlap at 1"},
      {R"(<timeline name="a"><track name="t" kind="x"/><track name="t" kind="x"/></timeline>)", "two tracks named"},
      {R"(<timeline name="a"><marker/></timeline>)", "holds a <marker>"},
  };
  for (const auto& [xml, fault] : cases) {
    try {
      Timeline::Parse(xml);
      // Does not end the test, so the remaining cases are still tried.
      ADD_FAILURE() << xml;
    } catch (const ParseError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(fault)) << xml;
    }
  }
}

}  // namespace
}  // namespace fern::platform
