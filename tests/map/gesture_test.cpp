/*
 * Feeds simulated fingers and the mouse wheel into the input module and checks the exact order of
 * gestures that come out. A node carrying the input module and the dispatcher turns raw input into
 * the dispatcher's static events; the recorder subscribes to those and appends a name for each
 * one. Each test steps frames by hand, because the gestures depend on how many frames pass between
 * a press, a move and a release, and then compares the whole list, so an extra gesture fails as
 * surely as a missing one.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "map/input/custom_input_module.h"
#include "map/input/gesture_dispatcher.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "tests/support/widget_stage.h"

namespace fern {
namespace {

using platform::Input;
using testing::ElementsAre;

// Writes down every gesture, by name.
class Recorder : public Object {
 public:
  Recorder() {
    for (auto [event, name] : {std::pair(&GestureDispatcher::onDown, "down"),
                               {&GestureDispatcher::onUp, "up"},
                               {&GestureDispatcher::onClick, "click"},
                               {&GestureDispatcher::onDoubleClick, "double"},
                               {&GestureDispatcher::onLongPress, "long"},
                               {&GestureDispatcher::onDragEnd, "end"}}) {
      event->Add({this, [this, name](platform::Node*, Vec2) { gestures.push_back(name); }});
    }
    // Drag steps are folded so that the list does not depend on the number of frames: moving steps
    // in a row leave one "drag". A step with zero delta is written down each time as "drag 0",
    // which keeps the still step at the end of a drag visible.
    GestureDispatcher::onDrag.Add({this, [this](platform::Node*, Vec2, Vec2 delta) {
                                     if (delta == Vec2(0) || gestures.empty() || gestures.back() != "drag") {
                                       gestures.push_back(delta == Vec2(0) ? "drag 0" : "drag");
                                     }
                                   }});
    for (auto [event, name] : {std::pair(&GestureDispatcher::onBeginPinch, "begin pinch"),
                               {&GestureDispatcher::onPinch, "pinch"},
                               {&GestureDispatcher::onEndPinch, "end pinch"}}) {
      event->Add({this, [this, name](float) {
                    // Repeats in a row are folded here too, so five pinch steps read as one
                    // "pinch".
                    if (gestures.empty() || gestures.back() != name) gestures.push_back(name);
                  }});
    }
  }

  std::vector<std::string> gestures;
};

class Gestures : public platform::WidgetStage {
 protected:
  Gestures() {
    const Ref<platform::Node> catcher = platform::Node::Create("Gesture");
    catcher->AddComponent<CustomInputModule>()->pinchThreshold = 8;
    catcher->AddComponent<GestureDispatcher>();
    // Runs one frame with both components in place before a test sends its first input.
    Frames(1);
  }

  // Returns the list itself, not a copy, so that a test can clear it between two phases.
  std::vector<std::string>& Heard() { return recorder->gestures; }

  Ptr<Recorder> recorder = Make<Recorder>();
};

TEST_F(Gestures, QuickTapsPairIntoDoubleClicks) {
  // The second tap completes a pair and gives "double" after its own click. The third begins a new
  // pair, so it ends with a plain click and no second "double".
  for (int tap = 0; tap < 3; ++tap) Tap({400, 300});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click", "down", "up", "click", "double", "down", "up", "click"));

  Heard().clear();
  Frames(30);
  Tap({400, 300});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click")) << "a pause opens a new pair";
}

TEST_F(Gestures, AHeldPressIsALongPressAndNoClick) {
  Input::Press({400, 300});
  // Ten frames are too short for a long press; the 120 that follow are enough. "up" still comes on
  // release, but the click is dropped.
  Frames(10);
  EXPECT_THAT(Heard(), ElementsAre("down"));
  Frames(120);
  Input::Release();
  Frames(2);
  EXPECT_THAT(Heard(), ElementsAre("down", "long", "up"));
}

TEST_F(Gestures, ADragEndsWithAStillStepAndNoClick) {
  Drag({400, 300}, {700, 500});
  Frames(100);
  // The finger lifts first: "up" precedes the closing zero step and "end". A listener that waits
  // for the end of a drag hears it after the release.
  EXPECT_THAT(Heard(), ElementsAre("down", "drag", "up", "drag 0", "end"));
}

TEST_F(Gestures, OnlyTheFirstFingerIsFollowed) {
  // The fingers land one per frame, so the first is already followed when the others arrive. Its
  // lift therefore gives an ordinary click, and the two that remain add nothing, whichever of them
  // leaves first.
  Input::Press({400, 300}, 1);
  Frames(1);
  Input::Press({900, 300}, 2);
  Frames(1);
  Input::Press({900, 800}, 3);
  Frames(1);
  // The first lifts while the other two rest as a pinch; then they lift.
  Input::Release(1);
  Frames(1);
  Input::Release(3);
  Frames(1);
  Input::Release(2);
  Frames(2);
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click")) << "two resting fingers are no pinch";

  Heard().clear();
  Frames(30);
  Tap({500, 500});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click")) << "the next finger is followed";
}

TEST_F(Gestures, AButtonHeldWhileTwoFingersRestOnTheMapClicksWhenLetGo) {
  Show(R"(<node name="Play" size="200,100" anchor="top-left" pos="10,-10"><Image/><Button/></node>)");
  int clicks = 0;
  const Object listener;
  Get<platform::Button>("Play").onClick.Add({&listener, [&] { ++clicks; }});
  Input::Press(OnScreen("Play").Center(), 1);
  Frames(1);
  // No frame runs between these two presses, so the map gets both at once and neither counts as a
  // first finger with a "down" of its own. The finger on the button is separate, and its release
  // must still click.
  Input::Press({900, 300}, 2);
  Input::Press({900, 800}, 3);
  Frames(1);
  Input::Release(1);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  Input::Release(2);
  Input::Release(3);
  Frames(2);
  EXPECT_THAT(Heard(), ElementsAre()) << "fingers that come down together on the map are a pinch";

  Frames(30);
  Tap({500, 500});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
}

TEST_F(Gestures, TwoFingersPinchAndNeitherPressesNorDrags) {
  Input::Press({800, 500}, 1);
  Frames(1);
  Input::Press({1100, 500}, 2);
  Frames(1);
  // Finger 1 goes from x = 800 to 700 in steps of 20 while finger 2 stays at 1100, so the gap
  // grows from 300 to 400.
  for (int step = 1; step <= 5; ++step) {
    Input::Move({800 - step * 20, 500}, 1);
    Frames(1);
  }
  Input::Release(2);
  Frames(1);
  Input::Release(1);
  Frames(2);
  // "down" belongs to the first finger, which landed a frame before the second. Its "up" waits
  // until it lifts, after the pinch has ended, and neither a click nor a drag comes with it.
  EXPECT_THAT(Heard(), ElementsAre("down", "begin pinch", "pinch", "end pinch", "up"));
}

TEST_F(Gestures, TheWheelPinches) {
  Input::TurnWheel({600, 400}, 2);
  // The wheel has no finger to lift, so the pinch has to end by itself within these frames.
  Frames(20);
  EXPECT_THAT(Heard(), ElementsAre("begin pinch", "pinch", "end pinch"));
}

}  // namespace
}  // namespace fern
