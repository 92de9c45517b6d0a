/*
 * Clips parsed from XML are played on a small tree of widgets, and the tests check the values they
 * leave on the card and the events they send to a listener on the player's own node. The counts of
 * frames rest on a stage that runs 30 frames a second.
 */
#include "platform/motion/clip.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;

class Ear : public Component, public IClipListener {
 public:
  void OnClipEvent(std::string_view name, std::string_view argument) override {
    // Name and argument are joined so that one string checks both, as in "OnPlayAudio:pop".
    heard.push_back(std::string(name) + std::string(argument));
  }

  std::vector<std::string> heard;
};

class Clips : public WidgetStage {
 protected:
  Clips() {
    Show(R"(<node name="view"><node name="card" size="10" pos="50,0"/></node>)");
    ear = Named("view").AddComponent<Ear>();
    player = Named("view").AddComponent<ClipPlayer>();
    // The last key, at 0.5, sets the length, and the event without a time falls there. Offsets are
    // added to the card's own place at (50, 0), so the clip runs from (50, -100) to (50, 0). The
    // track for an absent node is passed over.
    player->AddClip("pop", Clip::Parse(R"(
      <clip name="pop">
        <track node="card" property="alpha" keys="0: 0; 0.25: 1 OutQuad"/>
        <track node="card" property="offset" keys="0: 0,-100; 0.5: 0,0"/>
        <track node="absent" property="scale" keys="0: 2"/>
        <event name="OnAnimationDone"/>
        <event name="OnPlayAudio" time="0" argument=":pop"/>
      </clip>)"));
  }

  Vec2 CardPosition() const { return Get<RectLayout>("card").AnchoredPosition(); }

  Ref<Ear> ear;
  Ref<ClipPlayer> player;
};

TEST_F(Clips, AClipWaitsWhileHiddenThenLandsOnItsLastKey) {
  Named("view").SetActive(false);
  EXPECT_TRUE(player->Play());
  // The first key is applied by Play itself, even on a hidden node, so nothing flashes at its old
  // look when shown.
  EXPECT_EQ(Get<CanvasGroup>("card").Alpha(), 0);
  Frames(30);
  Named("view").SetActive(true);
  // The 30 hidden frames do not count: 14 frames reach 0.47 seconds, and the next one reaches the
  // end at 0.5.
  Frames(14);
  EXPECT_THAT(ear->heard, ElementsAre("OnPlayAudio:pop"));
  Frames(1);
  EXPECT_THAT(ear->heard, ElementsAre("OnPlayAudio:pop", "OnAnimationDone"));
  EXPECT_EQ(CardPosition(), Vec2(50, 0));
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, AFastBackwardClipSendsEveryEventInReverse) {
  // One frame covers 64 / 30, about 2.1 seconds, so the whole clip is crossed in a single step and
  // no event may be skipped.
  player->SetSpeed(-64);
  player->Play("pop");
  Frames(2);
  EXPECT_THAT(ear->heard, ElementsAre("OnAnimationDone", "OnPlayAudio:pop"));
  EXPECT_EQ(CardPosition(), Vec2(50, -100));
}

TEST_F(Clips, AMissingClipIsOverAtOnce) {
  EXPECT_FALSE(player->Play("nothing"));
  // The ending is announced even though nothing played, so a listener that waits for it is not
  // left waiting.
  EXPECT_THAT(ear->heard, ElementsAre("OnAnimationDone"));
}

TEST_F(Clips, ALoopSendsItsEventsOnEveryPass) {
  player->AddClip("tick",
                  Clip::Parse(R"(<clip name="tick" length="0.2" loop="true"><event name="t" time="0.1"/></clip>)"));
  player->Play("tick");
  Frames(30);
  // One second holds five passes of 0.2, with the event at 0.1, 0.3, 0.5, 0.7 and 0.9.
  EXPECT_EQ(ear->heard.size(), 5u);
}

TEST_F(Clips, MalformedClipsAreRefused) {
  // In order: an unclosed tag, no name, a loop without a length, an unknown property, keys out of
  // order, a key without a time, and a misspelt attribute.
  for (const char* xml : {R"(<clip name="a")", R"(<clip/>)", R"(<clip name="a" loop="true"/>)",
                          R"(<clip name="a"><track property="smell" keys="0: 1"/></clip>)",
                          R"(<clip name="a"><track property="x" keys="1: 1; 0: 2"/></clip>)",
                          R"(<clip name="a"><track property="x" keys="1"/></clip>)",
                          R"(<clip name="a"><track property="x" key="0: 1"/></clip>)"}) {
    EXPECT_THROW(Clip::Parse(xml), ParseError) << xml;
  }
}

}  // namespace
}  // namespace fern::platform
