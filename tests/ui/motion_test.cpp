/*
 * Puts a moving or switching component on bare nodes, starts it, and looks at the nodes in
 * mid-course and at the end, with Wait letting the time pass between. Where a check follows a call
 * with no Wait, the call itself has to bring the result about, as with StopZoom, StopTween and the
 * hiding of the wheel. The fixture opens no views, and the switch tests further down use the same
 * fixture under another name.
 */
#include <gtest/gtest.h>

#include "platform/draw/particle_system.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/pointer_event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/toggle.h"
#include "tests/support/interface.h"
#include "ui/motion/button_scale_tween.h"
#include "ui/motion/fade_tween.h"
#include "ui/motion/flutter_up_and_hide.h"
#include "ui/motion/follow_some_one.h"
#include "ui/motion/pop_out_and_close.h"
#include "ui/motion/pop_out_and_fade_away.h"
#include "ui/motion/sold_out_effect.h"
#include "ui/motion/spinners.h"
#include "ui/motion/zoom_small_and_large.h"
#include "ui/widgets/extended_toggle_on_value_changed.h"
#include "ui/widgets/flex_bar.h"
#include "ui/widgets/object_radio.h"
#include "ui/widgets/un_mask.h"

namespace fern {
namespace {

using platform::Node;

// Widgets that move by themselves, on nodes of their own.
class Motion : public InterfaceTest {
 protected:
  Motion() : InterfaceTest(Views::None) {}
  static Ref<Node> NodeWith(const Ref<Node>& parent = nullptr) { return Node::Create("Thing", parent); }
};

TEST_F(Motion, AFlutterRisesFromWhereItRestsAndEndsHiddenInItsPlace) {
  // Far from the world's origin, so that a world point taken for a local one would fly off.
  const Ref<Node> parent = NodeWith();
  parent->SetPosition(Vec3(40, -30, 0));
  const Ref<Node> label = NodeWith(parent);
  label->SetLocalPosition(Vec3(5, 0, 0));
  const auto image = label->AddComponent<platform::Image>();
  const auto flutter = label->AddComponent<FlutterUpAndHide>();
  Wait();
  flutter->StartFlutter();
  Wait(0.7f);
  EXPECT_FLOAT_EQ(label->LocalPosition().x, 5);
  EXPECT_GT(label->LocalPosition().y, 0);
  EXPECT_LE(label->LocalPosition().y, 1);
  EXPECT_TRUE(flutter->IsFluttering());
  Wait(0.7f);
  EXPECT_FALSE(flutter->IsFluttering());
  // Back at rest and hidden through its alpha, so a further flutter would rise from the same spot.
  EXPECT_EQ(label->LocalPosition(), Vec3(5, 0, 0));
  EXPECT_NEAR(image->GetColor().a, 0, 1e-3f);
}

TEST_F(Motion, ASoldOutSparkTrailsToItsGoalAndBurstsThere) {
  const Ref<Node> effect = NodeWith();
  const auto trail = Node::Create("ui_cardunlocktrail01", effect)->AddComponent<platform::ParticleSystem>();
  const auto burst = Node::Create("ui_cardunlockfull01", effect)->AddComponent<platform::ParticleSystem>();
  const Ref<Node> goal = NodeWith();
  goal->SetPosition(Vec3(3, -2, 0));
  // The component is told only of the goal and the callback; the two sparks above are children
  // that it has to find for itself.
  const auto flight = effect->AddComponent<SoldOutEffect>();
  flight->m_transEnd = goal;
  int arrived = 0;
  flight->m_callbackArrival = {this, [&] { ++arrived; }};
  Wait();
  EXPECT_FALSE(trail->IsPlaying() || burst->IsPlaying());
  flight->StartMove();
  // The flight ends between the two waits: at 0.5 s only the trail plays, and at 1.1 s the
  // callback has run once and the burst has taken over.
  Wait(0.5f);
  EXPECT_TRUE(trail->IsPlaying());
  EXPECT_FALSE(burst->IsPlaying());
  Wait(0.6f);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(trail->IsPlaying());
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_NEAR(effect->Position().x, 3, 1e-4f);
  EXPECT_NEAR(effect->Position().y, -2, 1e-4f);

  // A template without the sparks still flies.
  const auto bare = NodeWith()->AddComponent<SoldOutEffect>();
  bare->m_transEnd = goal;
  bare->m_callbackArrival = {this, [&] { ++arrived; }};
  Wait();
  bare->StartMove();
  Wait(1.1f);
  EXPECT_EQ(arrived, 2);
}

TEST_F(Motion, APulseOfThreeEndsLargeAndAStoppedOneAtFullSize) {
  const Ref<Node> node = NodeWith();
  const auto zoom = node->AddComponent<ZoomSmallAndLarge>();
  // Set before the first Wait, so that only the calls below move the scale.
  zoom->PlayOnStart = false;
  Wait();
  zoom->StartZoom(3);
  Wait(1.6f);
  // Three steps run out by themselves within 1.6 s and leave the node at 1.2, not back at 1.
  EXPECT_NEAR(node->LocalScale().x, 1.2f, 1e-4f);
  zoom->StartZoom(-1);
  Wait(0.3f);
  zoom->StopZoom();
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(Motion, ABlinkStopsAtItsUpperOpacity) {
  const Ref<Node> node = NodeWith();
  std::vector<Ref<platform::SpriteRenderer>> sprites;
  for (int i = 0; i < 2; ++i) sprites.push_back(NodeWith(node)->AddComponent<platform::SpriteRenderer>());
  // This sprite starts faint, and the tween sits on the parent, so it has to reach both children
  // and bring them to one value.
  sprites[0]->color.a = 0.3f;
  const auto blink = node->AddComponent<FadeTween>();
  blink->m_alphaRangeMin = 0.2f;
  blink->m_alphaRangeMax = 0.9f;
  Wait();
  blink->StartTween();
  Wait(0.8f);
  // Below the maximum in mid-blink, so the 0.9 that follows is set by StopTween and is not just
  // where the sprite stood.
  EXPECT_LT(sprites[1]->color.a, 0.9f);
  blink->StopTween();
  for (const auto& sprite : sprites) EXPECT_FLOAT_EQ(sprite->color.a, 0.9f);
}

TEST_F(Motion, APopThatFadesShowsOnceUnlessItLoops) {
  for (const bool loops : {false, true}) {
    const Ref<Node> node = NodeWith();
    NodeWith(node)->AddComponent<platform::SpriteRenderer>();
    const auto pop = node->AddComponent<PopOutAndFadeAway>();
    pop->m_isLoop = loops;
    Wait();
    // The callbacks add 1, 10 and 100, so the total tells which of them ran: without a loop it
    // goes 1, 1, 101, and with one 1, 2 and then at least 102.
    int faded = 0;
    pop->StartTween({this, [&] { ++faded; }});
    Wait(2.8f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(node->LocalScale(), Vec3(0));
    pop->StartTween({this, [&] { faded += 10; }});
    Wait(3.5f);
    // 6.3 s after the first start a loop is in its second showing, while a single pop is over and
    // has refused the second start.
    EXPECT_TRUE(pop->IsShowing() == loops) << loops;
    Wait(2.5f);
    EXPECT_EQ(faded, loops ? 2 : 1) << "refused until StopLoop; a loop keeps its first callback";
    pop->StopLoop();
    pop->StartTween({this, [&] { faded += 100; }});
    Wait(2.8f);
    EXPECT_GE(faded, 100) << loops;
    node->Destroy();
  }
}

// A widget that hides before its pop's close has run, as a speech bubble whose own count-down ends first does, pops out
// again the next time it shows, where it stayed at nothing for good.
TEST_F(Motion, APopCutShortByItsObjectGoingAwayPopsAgainNextTime) {
  const Ref<Node> bubble = NodeWith();
  const auto pop = bubble->AddComponent<PopOutAndClose>();
  pop->StartTweenOnStart = false;
  Wait();
  pop->StartTween();
  Wait(0.5f);
  ASSERT_TRUE(pop->IsShowing());
  bubble->SetActive(false);
  Wait();
  bubble->SetActive(true);
  // Asked before StartTween, because the going away has to clear the state, not the new start.
  EXPECT_FALSE(pop->IsShowing());
  pop->StartTween();
  Wait(0.5f);
  EXPECT_TRUE(pop->IsShowing());
  // The flag alone would not show that the bubble has grown again, so its scale is checked too.
  EXPECT_GT(bubble->LocalScale().x, 0.9f);
}

TEST_F(Motion, APressedButtonShrinksAndSpringsBackWhenItStopsTakingTaps) {
  const Ref<Node> node = NodeWith();
  const auto button = node->AddComponent<platform::Button>();
  node->AddComponent<platform::EventTrigger>();
  node->AddComponent<ButtonScaleTween>();
  Wait();
  platform::PointerEvent finger;
  const auto trigger = node->GetComponent<platform::EventTrigger>();
  trigger->OnPointerDown(finger);
  Wait(0.3f);
  EXPECT_NEAR(node->LocalScale().x, 0.92f, 1e-3f);
  // The finger is never lifted, so the return to full size has to come from the button's loss of
  // taps.
  button->SetInteractable(false);
  Wait(0.12f);
  // Only 0.12 s have passed, hence the wide margin of 0.05; the later check allows 0.001.
  EXPECT_NEAR(node->LocalScale().x, 1, 0.05f);
  trigger->OnPointerDown(finger);
  Wait(0.3f);
  EXPECT_NEAR(node->LocalScale().x, 1, 1e-3f) << "a button that takes no taps does not react";
}

TEST_F(Motion, AFollowerIgnoresSmallMovesAndGoesOutWithItsTarget) {
  const Ref<Node> leader = NodeWith();
  const Ref<Node> follower = NodeWith();
  const auto follow = follower->AddComponent<FollowSomeOne>();
  follow->Target = leader;
  follow->OffsetVector3 = Vec3(0, 1, 0);
  follow->IsFollowActive = true;
  leader->SetPosition(Vec3(0.04f, 0, 0));
  Wait();
  // The leader moved by 0.04, which is too little: the follower stays put and does not even take
  // up its offset.
  EXPECT_EQ(follower->Position(), Vec3(0));
  leader->SetPosition(Vec3(3, 2, 0));
  Wait();
  // The offset is subtracted from the leader's place: (3, 2) less (0, 1) gives (3, 1).
  EXPECT_EQ(follower->Position(), Vec3(3, 1, 0));
  leader->SetActive(false);
  Wait();
  EXPECT_FALSE(follower->ActiveSelf());
}

TEST_F(Motion, AWaitingWheelStartsUprightEachTimeItShows) {
  const Ref<Node> wheel = NodeWith();
  wheel->AddComponent<LoopRotate>();
  Wait(1);
  EXPECT_NE(wheel->LocalEulerAngles().z, 0);
  wheel->SetActive(false);
  EXPECT_EQ(wheel->LocalEulerAngles(), Vec3(0));
  wheel->SetActive(true);
  EXPECT_NEAR(wheel->LocalEulerAngles().z, 0, 1e-3f);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

using platform::Node;
using Switches = Motion;

TEST_F(Switches, ARadioShowsOneOfItsSetAndNoneForAnIndexOutside) {
  const Ref<Node> node = Node::Create("Stages");
  const auto radio = node->AddComponent<ObjectRadio>();
  for (int i = 0; i < 3; ++i) radio->objs.push_back(Node::Create("Stage", node));
  // Each index outside the set follows a valid one, so -1 and 7 also have to switch off the object
  // that was showing.
  for (const int value : {1, -1, 2, 7}) {
    radio->SetVal(value);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(radio->objs[i]->ActiveSelf(), i == value) << value;
  }
}

TEST_F(Switches, AToggleHidesItsContraryNodesWhileOn) {
  const Ref<Node> node = Node::Create("Switch");
  const auto toggle = node->AddComponent<platform::Toggle>();
  const Ref<Node> hint = Node::Create("Hint");
  node->AddComponent<ExtendedToggleOnValueChanged>()->GameobjectsOfContraryToggle = {hint};
  Wait();
  // Raises the event by hand and leaves the toggle's own state alone, so the component has to go
  // by the value it is handed.
  toggle->onValueChanged(true);
  EXPECT_FALSE(hint->ActiveSelf());
  toggle->onValueChanged(false);
  EXPECT_TRUE(hint->ActiveSelf());
}

TEST_F(Switches, ABarWithATimeHidesItselfAndATapWhileOutStartsTheTimeAgain) {
  const Ref<Node> node = Node::Create("Side");
  const auto rect = node->AddComponent<platform::RectLayout>();
  rect->SetAnchoredPosition({-1028, 0});
  const auto bar = node->AddComponent<FlexBar>();
  bar->m_flexTarget = rect;
  bar->m_endTime = 3;
  bar->Flex();
  Wait(2);
  EXPECT_NEAR(rect->AnchoredPosition().x, 0, 0.01f);
  bar->Flex();
  // 4.5 s after the first tap but 2.5 s after the second: the three seconds count from the second,
  // which does not push the bar back in either. One second later, at 3.5 s, they are over.
  Wait(2.5f);
  EXPECT_NEAR(rect->AnchoredPosition().x, 0, 0.01f) << "the tap kept it out";
  Wait(1);
  EXPECT_NEAR(rect->AnchoredPosition().x, -1028, 0.01f);
  bar->m_endTime = 0;
  bar->Flex();
  Wait(0.5f);
  bar->Release();
  Wait(0.5f);
  EXPECT_NEAR(rect->AnchoredPosition().x, -1028, 0.01f);
}

// The slide moves the bar's local x; a bar hung from its parent's left edge then ends with its anchored x off 0.
TEST_F(Switches, ABarSlidesItsLocalXWhereverItHangs) {
  const Ref<Node> parent = Node::Create("Screen");
  parent->AddComponent<platform::RectLayout>()->SetSizeDelta({400, 100});
  const Ref<Node> node = Node::Create("Side", parent);
  const auto rect = node->AddComponent<platform::RectLayout>();
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetAnchoredPosition({-1028, 0});
  const auto bar = node->AddComponent<FlexBar>();
  bar->m_flexTarget = rect;
  bar->Flex();
  Wait(0.5f);
  // The parent is 400 wide, so its left edge lies at local x -200. The bar starts at -200 - 1028 =
  // -1228, and at local 0 its anchored x is 200.
  EXPECT_NEAR(node->LocalPosition().x, 0, 0.01f);
  EXPECT_NEAR(rect->AnchoredPosition().x, 200, 0.01f);
  bar->Flex();  // not out by its anchored x, so it comes out again, where it is
  Wait(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(Switches, ACutOutTakesTouchesRoundItAndLetsThoseInsideThrough) {
  const Ref<platform::Node> node = platform::Node::Create("Guide");
  const auto rect = node->AddComponent<platform::RectLayout>();
  rect->SetSizeDelta({200, 100});
  const auto cutOut = node->AddComponent<UnMask>();
  Wait();
  const Vec2 middle = rect->LocalToScreen({0, 0});
  // A refused hit goes on to what lies beneath. The rect spans -100 to 100 in x, so its middle is
  // inside the hole and 300 is well outside.
  EXPECT_FALSE(cutOut->AcceptsHit(middle, nullptr));
  EXPECT_TRUE(cutOut->AcceptsHit(rect->LocalToScreen({300, 0}), nullptr));
  // Switched off, it has no hole and takes the touch in the middle too.
  cutOut->SetEnabled(false);
  EXPECT_TRUE(cutOut->AcceptsHit(middle, nullptr));
}

}  // namespace
}  // namespace fern
