/*
 * Sends the messages that set icons, items and celebrations going, lets time pass with Wait and
 * checks what the views then show. The fixture opens the fly view and puts the scheduler into the
 * frame loop, so its tests start with a listener in place. A request is answered through the
 * action sent with it, while the view's list of flights tells what is still in the air. The last
 * test needs no view and steps a flight path by hand.
 */
#include <gmock/gmock.h>

#include "core/time/scheduler.h"
#include "platform/app/application.h"
#include "platform/app/random.h"
#include "platform/motion/clip.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/canvas_group.h"
#include "tests/support/interface.h"
#include "ui/messages.h"
#include "ui/overlays/ui_effect_fly.h"
#include "ui/overlays/ui_fly_animation_view.h"
#include "ui/overlays/ui_fly_item_model.h"
#include "ui/overlays/ui_play_effect_view.h"

namespace fern {
namespace {

using platform::Node;
using testing::Each;
using testing::SizeIs;

// Icons in the air, as the currency bar and the home level panel ask for them.
class Flights : public InterfaceTest {
 protected:
  // The view has to be open first, since a closed one answers no request. The test that pauses the
  // game does so through the scheduler stepped here.
  Flights() {
    views.Open(UIDefine::UIFlyAnimationView);
    platform::Application::AddStep(platform::FramePhase::Update, {&Scheduler::GetInstance(), &Scheduler::Update});
    Wait();
  }

  UIFlyAnimationView& fly() const { return static_cast<UIFlyAnimationView&>(View(UIDefine::UIFlyAnimationView)); }

  // Asks for a flight as a requester would, and gives what the view answered.
  std::vector<UIAnimationOutput> Fly(int count, float timeScale = 1, const Ref<Node>& look = nullptr) {
    // The action writes into this local, so only answers that come before Notify returns are
    // counted; that is what lets a test say "at once".
    std::vector<UIAnimationOutput> told;
    UIAnimationInput input{look, Vec3(1500, 300, 0), Vec3(100, 1000, 0), count, timeScale};
    Notify(MSG_COMMON_FLY_ANIMATION, input,
           Action<UIAnimationOutput>{this, [&](UIAnimationOutput output) { told.push_back(output); }});
    return told;
  }

  // Keeps the order of the flights, so an index into the times is also an index into the flights.
  static std::vector<float> LifeTimes(const std::vector<UIAnimationOutput>& flights) {
    std::vector<float> times;
    for (const UIAnimationOutput& flight : flights) times.push_back(flight.LifeTime);
    return times;
  }
};

TEST_F(Flights, AtMostSixFlyAndTheRequesterHearsOfTheLongestAtOnce) {
  const auto told = Fly(10);
  ASSERT_THAT(told, SizeIs(1));
  ASSERT_THAT(fly().Flights(), SizeIs(6));
  const std::vector<float> times = LifeTimes(fly().Flights());
  EXPECT_FLOAT_EQ(told[0].LifeTime, *std::ranges::max_element(times));
  EXPECT_THAT(times, Each(testing::AllOf(testing::Ge(0.78f), testing::Le(1.3f))));
  EXPECT_EQ(told[0].Go, fly().Flights()[std::ranges::max_element(times) - times.begin()].Go);
}

TEST_F(Flights, ATimeScaleStretchesEveryFlight) {
  Fly(6, 2);
  // The bounds are those at scale 1 times two: 0.78 becomes 1.56 and 1.3 becomes 2.6.
  EXPECT_THAT(LifeTimes(fly().Flights()), Each(testing::AllOf(testing::Ge(1.56f), testing::Le(2.6f))));
}

TEST_F(Flights, NothingToFlyIsAnsweredWithAnEmptyFlight) {
  for (const int count : {0, -3}) {
    const auto told = Fly(count);
    // An answer still comes, so a requester waiting for one is not left hanging; the null Go and
    // the zero time say that nothing flies.
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_FALSE(told[0].Go);
    EXPECT_EQ(told[0].LifeTime, 0);
  }
  EXPECT_THAT(fly().Flights(), SizeIs(0));
}

TEST_F(Flights, IconsLandAndGoOrGoAtOnceWhenTheViewHides) {
  const Ref<Node> look = Node::Create("Star", View(UIDefine::UIFlyAnimationView).Root());
  // The look is switched off, yet each copy must be on, so the view has to activate the copies
  // itself.
  look->SetActive(false);
  Fly(3, 1, look);
  // Kept past the landing, because a reference whose node has been destroyed tests false.
  std::vector<Ref<Node>> icons;
  for (const UIAnimationOutput& flight : fly().Flights()) {
    icons.push_back(flight.Go);
    ASSERT_EQ(flight.Go->ChildCount(), 1) << "a copy of the look rides in each";
    EXPECT_TRUE(flight.Go->Children()[0]->ActiveSelf());
  }
  const Vec3 start = icons[0]->LocalPosition();
  Wait(0.3f);
  EXPECT_NE(icons[0]->LocalPosition(), start) << "on its way";
  // 0.3 + 1.1 = 1.4 s, just past the longest life of 1.3 s at scale 1.
  Wait(1.1f);
  EXPECT_THAT(fly().Flights(), SizeIs(0));
  for (const Ref<Node>& icon : icons) EXPECT_FALSE(icon);

  Fly(4);
  icons.clear();
  for (const UIAnimationOutput& flight : fly().Flights()) icons.push_back(flight.Go);
  views.Close(UIDefine::UIFlyAnimationView);
  Wait();
  for (const Ref<Node>& icon : icons) EXPECT_FALSE(icon);
  EXPECT_THAT(Fly(2), SizeIs(0)) << "nobody listens while it is closed";
}

TEST_F(Flights, ALookThatMovesPlaysItsClipOnceOnTheWay) {
  const Ref<Node> look = Node::Create("Spinner", View(UIDefine::UIFlyAnimationView).Root());
  const auto clip = Make<platform::Clip>();
  clip->length = 2;
  look->AddComponent<platform::ClipPlayer>()->AddClip("spin", clip);
  Fly(2, 1, look);
  for (const UIAnimationOutput& flight : fly().Flights()) {
    const auto player = flight.Go->Children()[0]->GetComponent<platform::ClipPlayer>();
    // The speed fits the whole clip into the flight: for a life of 0.8 s it is 2 / 0.8 = 2.5, so
    // the clip ends as the icon lands.
    EXPECT_FLOAT_EQ(player->Speed("spin"), 2 / flight.LifeTime);
    EXPECT_TRUE(player->IsPlaying("spin"));
  }
}

TEST_F(Flights, AnItemOpeningTheItemFlightsFliesOnceAndAtMostSix) {
  int told = 0;
  const Action<UIAnimationOutput> done{this, [&](UIAnimationOutput) { ++told; }};
  // The model carries the request for eight icons, so opening the view is enough to start them.
  // Its 0.5 is the scale looked for at the end.
  views.Open(UIDefine::UIFlyItemView,
             Make<UIFlyItemModel>(21202, 1, 8, done, Cell(0, 0), std::string("nowhere/at/all"), 0.5f));
  EXPECT_EQ(told, 1);
  EXPECT_THAT(fly().Flights(), SizeIs(6));
  const Ref<Node> itemPanel = View(UIDefine::UIFlyItemView).Child("Panel");
  const int children = itemPanel->ChildCount();
  // Open now, it hears the map itself, and a flight into the world keeps its action too.
  Notify(MSG_UI_FLY_ITEM_TO_WORLD, 21202, int64_t{1}, 2, done, Cell(1, 1), Vec3(3, 2, 0), 1.0f);
  EXPECT_EQ(told, 2);
  // 6 + 2 = 8: the limit of six holds for one request, not for all icons in the air.
  EXPECT_THAT(fly().Flights(), SizeIs(8));
  Wait();
  EXPECT_LE(itemPanel->ChildCount(), children) << "no dressed copy is left behind";
  // The first flight belongs to the first request, so its parts carry 0.5 and not the 1.0 of the
  // second.
  const Ref<Node> icon = fly().Flights()[0].Go->Children()[0];
  EXPECT_EQ(icon->Find("Icon")->LocalScale(), Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(icon->Find("spine_Icon")->LocalScale(), Vec3(0.5f, 0.5f, 1));
}

TEST_F(Flights, ACelebrationClosesFiveSecondsAfterTheLastOne) {
  Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIPlayEffectView));
  Wait(3);
  Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND);
  // That makes 7.5 s since the first celebration but only 4.5 s since the second, so the second
  // must have started the five seconds anew.
  Wait(4.5f);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIPlayEffectView));
  Wait(1);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIPlayEffectView));
}

// Bought in a shop, which pauses the game: the view waits out the pause before it closes, but its big diamond fades
// with the sprays rather than stand over the shop and then the island.
TEST_F(Flights, ACelebrationBehindAPauseFadesItsShineWhileItStaysOpen) {
  Scheduler::GetInstance().OnGamePause(true);
  Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND);
  const Ref<Node> shine = View(UIDefine::UIPlayEffectView).Child("Panel/Shine");
  // Looked up at each call, since the node may have no group until it fades; without one it counts
  // as fully opaque.
  const auto alpha = [&] {
    const auto group = shine->GetComponent<platform::CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
  };
  Wait(1);
  EXPECT_TRUE(shine->ActiveInHierarchy());
  EXPECT_GT(alpha(), 0.9f) << "still shown a second after the purchase";
  Wait(6);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIPlayEffectView)) << "its close waits for the game to go on";
  EXPECT_EQ(alpha(), 0.0f);
  Scheduler::GetInstance().OnGamePause(false);
  // Long enough for the whole five seconds, even if none of them ran during the pause.
  Wait(5.5f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIPlayEffectView));
}

TEST(UIEffectFly, TakesAboutTheDistanceOverTheSpeedAndEndsAtOnceWhenThereIsNoWay) {
  for (const float fraction : {0.0f, 1.0f}) {
    // The way is 8 at speed 4, so 2 s; the scripted fraction varies that from 0.8 of it (1.6 s) to
    // 1.2 of it (2.4 s).
    platform::Random::Script({fraction});
    UIEffectFly flight;
    flight.Init(Vec3(0), Vec3(8, 0, 0), "", 4);
    flight.SetEffect();
    EXPECT_NEAR(flight.Duration(), fraction == 0 ? 1.6f : 2.4f, 1e-4f);
    EXPECT_EQ(flight.Control().z, 0);
    EXPECT_NE(flight.Control().y, 0) << "pushed to one side";
  }
  UIEffectFly still;
  still.Init(Vec3(2, 2, 0), Vec3(2, 2, 0), "", 4);
  still.SetEffect();
  EXPECT_EQ(still.Duration(), 0);
  // A flight of no length still counts as flying after SetEffect; the end comes from the first
  // update, not from the setup.
  EXPECT_TRUE(still.Flying());
  still.UpdateEffect(1.0f / 30);
  EXPECT_FALSE(still.Flying());
}

}  // namespace
}  // namespace fern
