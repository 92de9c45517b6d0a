#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "base/format.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/picture.h"
#include "platform/input/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public WidgetStage {
 protected:
  Controls() {
    std::ostringstream xml;
    xml << std::ifstream("tests/platform/widgets/showcase.xml").rdbuf();
    Show(xml.str());
  }

  // Writes each firing of an event into `heard`.
  template <class... Args>
  void Hear(Event<void(Args...)>& event, std::string pattern) {
    event.Add({&listener, [this, pattern](Args... args) { heard.push_back(Format(pattern, args...)); }});
  }

  Object listener;
  std::vector<std::string> heard;
};

TEST_F(Controls, AButtonFiresOnlyWhenReleasedOverItselfAndUsable) {
  Hear(Get<Button>("Play").onClick, "play");
  Hear(Get<Button>("Locked").onClick, "locked");
  Tap("Locked");
  Drag(OnScreen("Play").Center(), {0, 0});
  Named("Window").AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap("Play");
  EXPECT_THAT(heard, IsEmpty());

  Get<CanvasGroup>("Window").SetInteractable(true);
  Tap("PlayText");
  EXPECT_THAT(heard, ElementsAre("play"));
  EXPECT_TRUE(Named("Badge").ActiveSelf());
}

// A window that takes no taps while it opens: a press that began then and lifts once it has opened closes nothing,
// the next tap does.
TEST_F(Controls, AButtonPressedWhileUnusableDoesNotFireWhenItBecomesUsableBeforeTheRelease) {
  Hear(Get<Button>("Play").onClick, "play");
  Hear(Get<Button>("Locked").onClick, "locked");
  Named("Window").AddComponent<CanvasGroup>()->SetInteractable(false);
  for (const char* name : {"Play", "Locked"}) {
    Input::Press(OnScreen(name).Center());
    Frames(2);
    Get<CanvasGroup>("Window").SetInteractable(true);
    Get<Button>("Locked").SetInteractable(true);
    Frames(2);
    Input::Release();
    Frames(2);
    Get<CanvasGroup>("Window").SetInteractable(false);
    Get<Button>("Locked").SetInteractable(false);
  }
  EXPECT_THAT(heard, IsEmpty());

  Get<CanvasGroup>("Window").SetInteractable(true);
  Get<Button>("Locked").SetInteractable(true);
  Tap("Play");
  Tap("Locked");
  EXPECT_THAT(heard, ElementsAre("play", "locked"));
}

// Held down, a button sinks whole; with a target graphic only that picture darkens, the rest keeps its colour.
TEST_F(Controls, APressShadesOnlyTheTargetGraphic) {
  Button& play = Get<Button>("Play");
  play.pressScale = 0.9f;
  const auto held = [&](Node* target) {
    play.SetTargetGraphic(target);
    Input::Press(OnScreen("Play").Center());
    Frames(20);
    PaintState button;
    play.Affect(button);
    PaintState badge;
    for (const Ptr<Component>& component : Named("PlayText").Components()) {
      if (const auto* widget = dynamic_cast<const Widget*>(component.Get())) widget->Affect(badge);
    }
    Input::Release();
    Frames(20);
    return std::make_pair(button, badge);
  };
  const auto [whole, untouched] = held(nullptr);
  EXPECT_LT(whole.tint.r, 1) << "the whole button darkens";
  EXPECT_EQ(untouched.tint.r, 1);
  const auto [sunk, shaded] = held(&Named("PlayText"));
  EXPECT_EQ(sunk.tint.r, 1) << "the button keeps its colour";
  EXPECT_NE(sunk.distortion.Apply(Vec2(0)), Vec2(0)) << "and still sinks";
  EXPECT_LT(shaded.tint.r, 1) << "its target darkens";
  EXPECT_EQ(play.PressShade().r, 1) << "let go";
}

TEST_F(Controls, AGroupKeepsOneTabOn) {
  Hear(Get<Toggle>("Tab0").onValueChanged, "0 {0}");
  Hear(Get<Toggle>("Tab1").onValueChanged, "1 {0}");
  for (const char* tab : {"Tab0", "Tab0", "Tab1"}) Tap(tab);
  EXPECT_THAT(heard, ElementsAre("0 True", "0 False", "1 True"));
  EXPECT_FALSE(Named("Tab0").Find("onMark")->ActiveSelf());
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsWritesFromCode) {
  Slider& slider = Get<Slider>("Volume");
  Hear(slider.onValueChanged, "{0}");
  Tap("Volume");
  EXPECT_EQ(OnScreen("fillRect").width, 300);
  slider.SetValue(99);
  slider.SetValue(10);
  EXPECT_THAT(heard, ElementsAre("5", "10"));
}

TEST_F(Controls, ADragOnARowScrollsTheListAndClicksNothing) {
  ScrollView& list = Get<ScrollView>("List");
  Hear(Get<Button>("Row3").onClick, "row");
  const Vec2 row = OnScreen("Row3").Center();
  Drag(row, row + Vec2(0, 300));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_NEAR(list.VerticalPosition(), 0.5f, 0.01f);
  EXPECT_NEAR(Get<ScrollBar>("Bar").Value(), 0.5f, 0.01f);

  Drag(row, row + Vec2(0, 300), true);
  Frames(60);
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 600, 0.1f) << "a fling springs back to the end";
  Hear(list.onValueChanged, "{0}");
  Frames(5);
  EXPECT_THAT(heard, IsEmpty());

  Input::TurnWheel(row, 50);
  Frames(1);
  EXPECT_NEAR(list.VerticalPosition(), 1, 0.001f);
  EXPECT_THAT(Input::Touches(), IsEmpty()) << "no pinch over the interface";
}

// A bar that is only a sign that the list scrolls stands while part of the list is out of sight, exactly filling the
// view included, and comes back when the list outgrows it again.
TEST_F(Controls, ABarThatHidesWhileAllIsSeenStandsOnlyWhileTheListGoesOnPastTheView) {
  Get<ScrollBar>("Bar").hideWhenAllSeen = true;
  const auto rows = [&](int shown) {
    for (int i = 0; i < 10; ++i) Named(Format("Row{0}", i)).SetActive(i < shown);
    Frames(2);
    return Named("Bar").ActiveSelf();
  };
  EXPECT_FALSE(rows(4)) << "four rows fill the view exactly";
  EXPECT_TRUE(rows(5));
  EXPECT_FALSE(rows(1));
  EXPECT_TRUE(rows(10));
  EXPECT_NEAR(Get<ScrollBar>("Bar").HandleSize(), 0.4f, 0.01f);
}

TEST_F(Controls, AListCanBeScrolledInTheFrameInWhichItGrew) {
  ScrollView& list = Get<ScrollView>("List");
  Named("Row0").Clone(&Named("content"));
  Hear(list.onValueChanged, "moved");
  list.SetVerticalPosition(0);
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 700, 0.01f);
  EXPECT_THAT(heard, ElementsAre("moved"));
}

TEST_F(Controls, ADropdownFiresOnlyOnARealChange) {
  Dropdown& dropdown = Get<Dropdown>("Language");
  Hear(dropdown.onValueChanged, "{0}");
  for (const char* choice : {"Item 0", "Play", "Item 1"}) {
    Tap("Language");
    ASSERT_TRUE(dropdown.IsOpen());
    Tap(choice);
    EXPECT_FALSE(dropdown.IsOpen());
  }
  EXPECT_THAT(heard, ElementsAre("1"));
  EXPECT_EQ(dropdown.Caption()->GetText(), "简体中文");
  EXPECT_FALSE(Named("Badge").ActiveSelf()) << "a tap outside the list only closes it";
}

TEST_F(Controls, ATextFieldEditsWholeCharactersWithinItsLimit) {
  TextField& field = Get<TextField>("Name");
  field.characterLimit = 4;
  Hear(field.onEndEdit, "{0}");
  Tap("Name");
  Input::Type("a你好bcd");
  for (const Key key : {Key::Left, Key::Backspace}) Input::PressKey(key);
  Frames(1);
  EXPECT_FALSE(field.Placeholder()->Enabled());
  Tap("Title");
  EXPECT_THAT(heard, ElementsAre("a你b"));

  field.SetTextSilently("");
  field.filter = TextFilter::Integer;
  field.Focus();
  Input::Type("-1x-2");
  Frames(1);
  EXPECT_EQ(field.GetText(), "-12");
}

// A quick typist taps the field and types at once: the letters that come in the instant of the tap, before the field
// has been focused by it, are the field's first ones.
TEST_F(Controls, ATextFieldKeepsWhatIsTypedInTheInstantOfTheTapThatFocusesIt) {
  TextField& field = Get<TextField>("Name");
  Input::Press(OnScreen("Name").Center());
  Input::Release();
  Input::Type("Mossy");
  Frames(2);
  EXPECT_TRUE(field.IsFocused());
  EXPECT_EQ(field.GetText(), "Mossy");
  Input::Type("_Hollow");
  Frames(1);
  EXPECT_EQ(field.GetText(), "Mossy_Hollow");
}

// Keys and letters that come in one frame keep their order: the old name cleared with backspaces, the new one typed
// fast behind them, loses none of its letters; a refused space between them takes nothing either.
TEST_F(Controls, ATextFieldTakesKeysAndLettersOfOneFrameInTheOrderTheyCame) {
  TextField& field = Get<TextField>("Name");
  field.filter = TextFilter::Alphanumeric;
  Tap("Name");
  Input::Type("Old");
  Frames(1);
  ASSERT_EQ(field.GetText(), "Old");
  for (int letter = 0; letter < 3; ++letter) Input::PressKey(Key::Backspace);
  Input::Type("Mo");
  Input::PressKey(Key::Backspace);
  Input::Type("ossy");
  Input::PressKey(Key::Space);
  Input::Type(" Hollow");
  Frames(1);
  EXPECT_EQ(field.GetText(), "MossyHollow");
  Input::PressKey(Key::Left);
  Input::Type("x");
  Frames(1);
  EXPECT_EQ(field.GetText(), "MossyHolloxw") << "a letter after an arrow goes where the arrow put the caret";
}

// Ctrl+A takes the whole text: a letter then replaces it, even in a field that is full, and a refused one leaves it
// selected; Backspace clears it; an arrow ends the selection where it points.
TEST_F(Controls, ATextFieldSelectedWholeGivesWayToWhatIsTypedNext) {
  TextField& field = Get<TextField>("Name");
  field.characterLimit = 5;
  field.filter = TextFilter::Alphanumeric;
  Tap("Name");
  Input::Type("Mossy");
  Input::PressKey(Key::SelectAll);
  Input::Type(" ");
  Frames(1);
  EXPECT_EQ(field.GetText(), "Mossy");
  EXPECT_TRUE(field.AllSelected()) << "a refused space keeps the selection";
  Input::Type("Fern");
  Frames(1);
  EXPECT_EQ(field.GetText(), "Fern");
  EXPECT_FALSE(field.AllSelected());
  for (const Key key : {Key::SelectAll, Key::Backspace}) Input::PressKey(key);
  Frames(1);
  EXPECT_EQ(field.GetText(), "");
  Input::Type("Moss");
  for (const Key key : {Key::SelectAll, Key::Left}) Input::PressKey(key);
  Input::Type("x");
  Frames(1);
  EXPECT_EQ(field.GetText(), "xMoss") << "Left ends the selection at the start";
  field.Unfocus();
  field.Focus();
  Input::PressKey(Key::SelectAll);
  Frames(1);
  field.Unfocus();
  field.Focus();
  Input::Type("y");
  Frames(1);
  EXPECT_EQ(field.GetText(), "xMoss") << "the limit holds, and a selection ends with the editing";
}

}  // namespace
}  // namespace fern::platform

namespace fern::platform {
namespace {

// A spray of particles on an interface shows in its place among the widgets, drawn by its canvas alone.
TEST_F(WidgetStage, ParticlesInACanvasDrawOnceBetweenTheWidgetsAroundThem) {
  Show(R"(<node name="Back" size="400"><Image color="#fff"/></node>
          <node name="Spray" size="0,0"/>
          <node name="Front" size="100"><Image color="#000"/></node>)");
  const Ref<ParticleSystem> spray = Named("Spray").AddComponent<ParticleSystem>();
  spray->picture = Picture::FromBitmap("spark", Bitmap(4, 4));
  spray->burst = 3;
  spray->size = {20, 20};
  Frames(2);
  DrawList list;
  canvas->Parent()->Find("Eye")->GetComponent<Camera>()->Draw(list, {1920, 1080});
  std::string order;
  for (const DrawList::Command& command : list.Commands()) order += command.picture ? "s" : "-";
  EXPECT_EQ(order, "-sss-");
}

}  // namespace
}  // namespace fern::platform
