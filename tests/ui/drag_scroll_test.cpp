/*
 * Plays fingers on a page with a slider switch, a scrolling row of cards and a box in a frame, and
 * checks how the widgets react. Input is pressed, moved and released, Frames lets the widgets act
 * on it, and callbacks write what they heard into lists whose order is then checked. A few tests
 * call a widget's methods or trigger entries directly, where real input could not make the case.
 * The last test reads the draw list to see how a cover is clipped by the mask round it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "core/messages.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/input/input.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "tests/support/widget_stage.h"
#include "ui/motion/tween_on_horizontal.h"
#include "ui/widgets/button_scroll.h"
#include "ui/widgets/check_target_is_in_container.h"
#include "ui/widgets/mask_image.h"
#include "ui/widgets/merge_drag_slider.h"
#include "ui/widgets/merge_scroll_rect.h"
#include "ui/widgets/scroll_rect_slide_to_target.h"
#include "ui/widgets/slider_ex.h"

namespace fern {
namespace {

using platform::Input;
using platform::Node;
using platform::PointerEvent;
using platform::RectLayout;
using testing::ElementsAre;
using testing::IsEmpty;

// A row of ten cards, 200 wide, in a viewport of 600; a switch; a box inside a frame.
constexpr std::string_view kPage = R"(
  <node name="Switch" size="400,60" pos="0,400">
    <SliderEx fillRect="Fill" handleRect="Handle"/><EventTrigger/><MergeDragSlider/>
    <node name="Fill" anchor="stretch"><Image color="#6cbf43"/></node>
    <node name="Handle" size="40,60"><Image color="#5a3a1a"/></node>
  </node>
  <node name="Row" size="600,200" pos="0,0">
    <Image color="#c9b48a"/><MergeScrollRect content="Cards" horizontal="true" vertical="false" inertia="false"/>
    <ScrollRectSlideToTarget/><Mask/>
    <node name="Cards" size="2000,200" anchor="left" pivot="0,0.5">
      <Row/>
      <repeat count="10">
        <node name="Card$i" size="200,200"><Image color="#fff"/><Button/><EventTrigger/><ButtonScroll/></node>
      </repeat>
    </node>
    <node name="Cover" size="1200,400"><MaskImage color="#000" hit="false"/></node>
  </node>
  <node name="Frame" size="300,300" pos="-600,-300">
    <node name="Box" size="100,100"><CheckTargetIsInContainer Container="Frame"/></node>
  </node>)";

class DragAndScroll : public platform::WidgetStage {
 protected:
  DragAndScroll() {
    // The page names most of these types, so they are registered before Show. TweenOnHorizontal is
    // not on the page; a test adds it later.
    platform::ComponentRegistry::Register<ButtonScroll, CheckTargetIsInContainer, MaskImage, MergeDragSlider,
                                          MergeScrollRect, ScrollRectSlideToTarget, SliderEx, TweenOnHorizontal>();
    Show(kPage);
  }

  // A point at half the height of a node and at a share of its width: on the 400 wide switch, 0.1
  // lies 40 pixels from the left edge.
  Vec2 Along(std::string_view name, float share) const {
    const Rect rect = OnScreen(name);
    return {rect.x + rect.width * share, rect.y + rect.height / 2};
  }
  // The middle of a card, in the row's viewport, as a share of the viewport's width.
  float CardPlace(int index) const {
    const Rect row = OnScreen("Row");
    // Not limited to 0..1. Before any scroll Card1 has its middle at 300 of 600, so 0.5, and Card5
    // at 1100 of 600, about 1.83, which is out of sight.
    return (OnScreen("Card" + std::to_string(index)).Center().x - row.x) / row.width;
  }

  // The owner given to the callbacks in these tests.
  Object listener;
  std::vector<std::string> heard;
};

TEST_F(DragAndScroll, ASwitchReportsOneEndOfDragAPressAndEveryTap) {
  MergeDragSlider& slider = Get<MergeDragSlider>("Switch");
  slider.OnSliderEndDrag_Gesture = {
      &listener, [&](PointerEvent&, float value) { heard.push_back(value > 0.5f ? "end high" : "end low"); }};
  slider.OnSliderPointerClick_Gesture = {&listener, [&](PointerEvent&, float) { heard.push_back("tap"); }};
  Drag(Along("Switch", 0.1f), Along("Switch", 0.9f));
  Tap(Along("Switch", 0.2f));
  Tap(Along("Switch", 0.3f));
  // Let go over itself, a drag is also a tap, which comes first.
  EXPECT_THAT(heard, ElementsAre("tap", "end high", "tap", "tap"));

  // A second end of drag within one press is not reported; the next press arms it again.
  heard.clear();
  platform::PointerEvent pointer;
  auto& trigger = Get<platform::EventTrigger>("Switch");
  // The trigger's entries are called by hand because one real press cannot end two drags. Of the
  // three ends of drag, the second has no press of its own and is dropped, which leaves two
  // reports. They are low because the last tap was at 0.3.
  for (const platform::TriggerType type :
       {platform::TriggerType::PointerDown, platform::TriggerType::EndDrag, platform::TriggerType::EndDrag,
        platform::TriggerType::PointerDown, platform::TriggerType::EndDrag}) {
    for (const auto& entry : trigger.entries) {
      if (entry.type == type) entry.callback(pointer);
    }
  }
  EXPECT_THAT(heard, ElementsAre("end low", "end low"));
}

TEST_F(DragAndScroll, ASwitchMovedByCodeGlidesAndCallsBackOnArrival) {
  MergeDragSlider& slider = Get<MergeDragSlider>("Switch");
  platform::Slider& track = Get<SliderEx>("Switch");
  std::vector<float> values;
  slider.OnSliderValueChanged = {&listener, [&](float value) { values.push_back(value); }};
  // The name is captured by value, since the parameter is gone by the time a glide arrives; the
  // rest may go by reference because it outlives the glide.
  const auto arrived = [&](std::string name) { return Action<>{&listener, [&, name] { heard.push_back(name); }}; };

  // 0.005 is so near the present 0 that no glide is made: the callback runs inside the call and
  // the track stays at exactly 0.
  slider.SetSliderValue_UI(0.005f, arrived("near"));
  EXPECT_THAT(heard, ElementsAre("near")) << "close enough: at once";
  EXPECT_EQ(track.Value(), 0);

  slider.SetSliderValue_UI(1, arrived("first"));
  // One frame puts the first glide under way, so the next call has something to replace.
  Frames(1);
  slider.SetSliderValue_UI(0.5f, arrived("second"));
  Frames(10);
  EXPECT_THAT(heard, ElementsAre("near", "second")) << "the first glide's callback is dropped";
  EXPECT_FLOAT_EQ(track.Value(), 0.5f);
  // A glide reports the values on its way, not just the last one.
  EXPECT_GT(values.size(), 2u);
  EXPECT_FLOAT_EQ(slider.GetSliderValue(), 0.5f);
}

TEST_F(DragAndScroll, ASweepHoldsWhileAFingerHoldsTheSlider) {
  Named("Switch").AddComponent<TweenOnHorizontal>()->slider = &Get<SliderEx>("Switch");
  Frames(20);
  SliderEx& slider = Get<SliderEx>("Switch");
  // The sweep stays between 0.4 and 0.6, so a value outside that range means something else has
  // moved the slider.
  EXPECT_GE(slider.Value(), 0.4f);
  EXPECT_LE(slider.Value(), 0.6f);
  Input::Press(Along("Switch", 0.9f));
  Frames(2);
  EXPECT_TRUE(slider.IsOnDrag());
  const float held = slider.Value();
  Frames(8);
  EXPECT_EQ(slider.Value(), held);
  Input::Release();
  Frames(8);
  EXPECT_FALSE(slider.IsOnDrag());
  // The sweep takes up again after the release and is back within its range, although the press
  // was at 0.9.
  EXPECT_NE(slider.Value(), held);
  EXPECT_LE(slider.Value(), 0.6f);
}

TEST_F(DragAndScroll, ASwipeHasADirectionOnlyAlongOneAxis) {
  using Way = MergeScrollRect::eSliderDirection;
  // Growing y is Up and growing x is Right. One axis must stay the same: {0,1} to {1,1} keeps y
  // and is Right, while {0,0} to {1,1} changes both and has no direction, like a swipe that does
  // not move.
  const struct {
    Vec2 begin, end;
    Way way;
  } cases[] = {{{0, 0}, {0, 0.5f}, Way::Up}, {{0, 1}, {0, 0.5f}, Way::Down}, {{0.3f, 0.3f}, {0.3f, 0.3f}, Way::None},
               {{0, 0}, {1, 1}, Way::None},  {{0, 1}, {1, 1}, Way::Right},   {{1, 0}, {0.5f, 0}, Way::Left}};
  for (const auto& swipe : cases) {
    EXPECT_EQ(MergeScrollRect::CheckSliderDirection(swipe.begin, swipe.end), swipe.way)
        << swipe.begin.x << "," << swipe.begin.y << " to " << swipe.end.x << "," << swipe.end.y;
  }
}

TEST_F(DragAndScroll, ADragThatStartsOnACardScrollsTheRowAndTapsNothing) {
  MergeScrollRect& row = Get<MergeScrollRect>("Row");
  Get<platform::Button>("Card1").onClick.Add({&listener, [&] { heard.push_back("card"); }});
  row.OnEndDragEvent = {&listener, [&](PointerEvent&) { heard.push_back("end"); }};
  const Vec2 card = OnScreen("Card1").Center();

  Input::Press(card);
  // The finger goes left in ten steps of 20, with a frame before each, so that the drag is seen as
  // a movement and not as one jump.
  for (int step = 1; step <= 10; ++step) {
    Frames(1);
    Input::Move(card - Vec2(20 * step, 0));
  }
  Frames(1);
  EXPECT_FALSE(Get<platform::Button>("Card1").Interactable()) << "held off while it drags";
  Input::Release();
  Frames(2);
  // The button's click must be missing here, although the finger was pressed on the card.
  EXPECT_THAT(heard, ElementsAre("end"));
  // Right is the way the scroll position grows, not the way the finger went, which was left.
  EXPECT_EQ(row.LastSliderDirection, MergeScrollRect::eSliderDirection::Right);
  // The content can move 2000 - 600 = 1400, so a drag of 200 gives about 0.14 at most. The looser
  // limit leaves room for what the start of the drag may use up.
  EXPECT_GT(row.HorizontalPosition(), 0.1f);
  EXPECT_TRUE(Get<platform::Button>("Card1").Interactable());

  // A plain tap proves that the card works again and did not merely look interactable.
  Tap("Card1");
  EXPECT_THAT(heard, ElementsAre("end", "card"));
}

TEST_F(DragAndScroll, APauseInTheMiddleOfADragGivesTheCardBackAtOnce) {
  const Vec2 card = OnScreen("Card2").Center();
  Input::Press(card);
  for (int step = 1; step <= 5; ++step) {
    Frames(1);
    Input::Move(card - Vec2(20 * step, 0));
  }
  Frames(1);
  ASSERT_FALSE(Get<platform::Button>("Card2").Interactable());
  // Sent while the finger is still down. No frame runs before the next check, so the card has to
  // be given back inside the message itself.
  Notify(MSG_SYSTEM_PAUSE, true, int64_t{0});
  EXPECT_TRUE(Get<platform::Button>("Card2").Interactable());
  Input::Release();
  Frames(2);
  EXPECT_TRUE(Get<platform::Button>("Card2").Interactable()) << "the late end of drag leaves it alone";
}

TEST_F(DragAndScroll, ARowGlidesACardToItsMiddleAsFarAsItCan) {
  ScrollRectSlideToTarget& glide = Get<ScrollRectSlideToTarget>("Row");
  // Card5 has its middle at 1100 in the content; to bring it to 300 in the viewport the row
  // scrolls 800 of 1400, about 0.57.
  glide.StartSlide(&Get<RectLayout>("Card5"));
  Frames(15);
  EXPECT_NEAR(CardPlace(5), 0.5f, 0.01f);
  EXPECT_EQ(glide.Target.Get(), &Get<RectLayout>("Card5"));

  // Card9 would need 1900 - 300 = 1600, more than the 1400 there are, so the position stops at 1.
  // Card0 would need 100 - 300 = -200 and stops at 0.
  glide.StartSlide(&Get<RectLayout>("Card9"));
  Frames(15);
  EXPECT_FLOAT_EQ(Get<MergeScrollRect>("Row").HorizontalPosition(), 1) << "the end holds";
  glide.StartSlide(&Get<RectLayout>("Card0"));
  Frames(15);
  EXPECT_FLOAT_EQ(Get<MergeScrollRect>("Row").HorizontalPosition(), 0);

  // A content no wider than its viewport cannot go anywhere.
  Get<RectLayout>("Cards").SetSizeDelta({600, 200});
  Frames(1);
  // The room to scroll is now 600 - 600 = 0, so a position cannot be worked out as a share of it.
  // The result must still lie within 0..1 on both axes.
  const Vec2 end = glide.CenterPoint(Get<RectLayout>("Card2"));
  EXPECT_GE(std::min(end.x, end.y), 0);
  EXPECT_LE(std::max(end.x, end.y), 1);
}

// The row moves by itself only while no finger is down: a finger stops a glide where it stands, and a glide asked for
// under one is not made.
TEST_F(DragAndScroll, AFingerDownStopsAGlideWhereItStandsAndNoneStartsUnderIt) {
  ScrollRectSlideToTarget& glide = Get<ScrollRectSlideToTarget>("Row");
  const auto position = [&] { return Get<MergeScrollRect>("Row").HorizontalPosition(); };
  ASSERT_TRUE(glide.StartSlide(&Get<RectLayout>("Card9")));
  Frames(3);
  const float under = position();
  // Makes sure that the glide is really in the middle of its way; near either end, a stop could
  // not be told from an arrival.
  ASSERT_GT(under, 0.05f);
  ASSERT_LT(under, 0.95f);
  // The corner of the screen is far outside the row, so a finger anywhere counts, not just one on
  // the row.
  Input::Press({1, 1});
  Frames(15);
  EXPECT_FLOAT_EQ(position(), under) << "stopped in the frame of the press";
  EXPECT_FALSE(glide.Sliding());
  EXPECT_FALSE(glide.StartSlide(&Get<RectLayout>("Card0")));
  // The refused glide must not be kept for later either: the row stays put for as long as the
  // finger is down.
  Frames(15);
  EXPECT_FLOAT_EQ(position(), under);
  Input::Release();
  // One frame lets the release be noticed before a new glide is asked for.
  Frames(1);
  EXPECT_TRUE(glide.StartSlide(&Get<RectLayout>("Card0")));
  Frames(15);
  EXPECT_FLOAT_EQ(position(), 0);
}

TEST_F(DragAndScroll, ABoxIsInsideItsFrameToTheEdgesAndTheFrameIsReadOnce) {
  CheckTargetIsInContainer& check = Get<CheckTargetIsInContainer>("Box");
  std::vector<bool> changes;
  check.OnValueChanged = {&listener, [&](bool inside) { changes.push_back(inside); }};
  RectLayout& rect = Get<RectLayout>("Box");

  EXPECT_TRUE(check.GetTargetIsInContainer());
  // The frame reaches 150 from its middle and the box 50 from its own, so the box may move 100 and
  // still be inside; 101 is out.
  rect.SetAnchoredPosition({100, -100});  // touching two edges
  EXPECT_TRUE(check.GetTargetIsInContainer());
  rect.SetAnchoredPosition({101, 0});
  EXPECT_FALSE(check.GetTargetIsInContainer());
  // Only a change is reported: the second check was also true and added nothing.
  EXPECT_THAT(changes, ElementsAre(true, false));

  // The frame's corners were read at the start: moving it later changes nothing.
  Get<RectLayout>("Frame").SetAnchoredPosition({-550, -300});
  EXPECT_FALSE(check.GetTargetIsInContainer());

  // Watching: a move is checked in the next physics step.
  check.CheckInFixedUpdate = true;
  // The box is a child of the frame and moved 50 to the right with it. At {0, 0} it is therefore
  // 50 off the middle of the frame as first read, still within the 100 allowed.
  rect.SetAnchoredPosition({0, 0});
  Frames(3);
  EXPECT_TRUE(check.IsContains());
  EXPECT_THAT(changes, ElementsAre(true, false, true));
}

// The clips in target pixels that the cover's triangles are drawn under.
std::vector<Rect> ClipsOf(const platform::DrawList& list, const platform::Picture* picture) {
  std::vector<Rect> clips;
  for (const platform::DrawList::Command& command : list.Commands()) {
    // A null picture stands for plain colour. Commands without a clip are left out, so an empty
    // result does not mean that nothing was drawn.
    if (command.picture == picture && command.clip) clips.push_back(*command.clip);
  }
  return clips;
}

TEST_F(DragAndScroll, ACoverShowsOnlyOutsideTheMaskRoundIt) {
  // The cards and the row's own image lie under the same mask and are switched off, so that their
  // drawing is not mixed up with the cover's.
  for (Ref<Node> card : Named("Cards").ChildList()) card->SetActive(false);
  Named("Row").GetComponent<platform::Image>()->SetEnabled(false);
  const auto draw = [&] {
    platform::DrawList list;
    canvas->Parent()->Find("Eye")->GetComponent<platform::Camera>()->Draw(list, {1920, 1080});
    return list;
  };
  // Only the cover draws plain colour, and the masked row is in the middle of the screen.
  const Vec2 middle(960, 540);
  std::vector<Rect> clips = ClipsOf(draw(), nullptr);
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(clips.empty());
  for (const Rect& clip : clips) EXPECT_FALSE(clip.Contains(middle)) << "no part of the cover over the hole";
  const Vec2 beside(960 + 450, 540);  // inside the cover, outside the row's 600 wide hole
  EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [&](const Rect& clip) { return clip.Contains(beside); }));

  // With a mask of its own, or with none round it, it draws as any image does.
  Named("Row").GetComponent<platform::Mask>()->SetEnabled(false);
  // Empty because the cover no longer has a clip, not because it is gone.
  EXPECT_THAT(ClipsOf(draw(), nullptr), IsEmpty());
}

}  // namespace
}  // namespace fern
