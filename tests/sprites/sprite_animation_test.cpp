/*
 * Drives the pictures of sprites frame by frame: which face of a figure shows, which clip it
 * plays, which tweens run, and when births, deaths and idle motions fire. The base fixture
 * installs the engine at 30 frames a second, and Frames moves the engine, the animation timers and
 * the creatures' lives on together, so the waits in the tests are counted in frames. Later
 * fixtures build on it with an article and its tween, or with a camera for a real screenshot.
 * Tweens compete by rank and channel, and their callbacks have to run once however a motion ends.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/game_setup.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/pause/ani_timer_controller.h"
#include "homeland/renovation/sprites/rn_sprite_sequence_ani.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/draw/window.h"
#include "platform/engine.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/animation/circle_animation_controller.h"
#include "sprites/animation/sprite_sequence_ani_controller.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/animation/sprite_speak_controller.h"
#include "sprites/animation/sprite_standby_trigger.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/graphics/skeletal/multi_face_strategy.h"
#include "sprites/graphics/skeletal/single_face_strategy.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/error_log.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Node;
using platform::SkeletonRenderer;
using testing::ElementsAre;
using AniType = SpriteSequenceAniItem::AniTypeEnum;

// The table id that PutCreature uses; its figure is built from the creature_squirrel skeletons
// that the face tests load directly.
constexpr int kSquirrel = 40101;

// A meadow with its articles, on which frames run as in the game.
class SpriteAnimationTest : public MergeTest {
 protected:
  // The members are already made when this body runs, so timers can be handed over here. The frame
  // rate has to agree with the 30 in Seconds, or the waits would cover another stretch of time.
  SpriteAnimationTest() {
    platform::InstallEngine();
    platform::Application::SetTargetFrameRate(30);
    RegisterGameComponents();
    GameServer::GetInstance().SetAniTimerControllerFeature(timers);
  }
  // GameServer is a singleton and outlives the fixture, so it must not go on using the timers of a
  // finished test.
  ~SpriteAnimationTest() override { GameServer::GetInstance().SetAniTimerControllerFeature(nullptr); }

  // The step comes first because DeltaTime is read from the clock that it moves; the timers then
  // get the same delta as the engine's frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      platform::Application::Step(false);
      timers->Update(platform::Clock::DeltaTime());
      lives.Update();
    }
  }
  // Adding a half rounds to the nearest frame, so a product that falls just under a whole number
  // does not lose one: 1.9 s is 57 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }

  // The creature is entered in lives by its id, so that Frames keeps it going, and it gets one
  // update before it is returned, with no engine frame in between.
  Ptr<CharacterSprite> PutCreature(Cell cell) {
    const auto record = Make<CharacterSpriteData>();
    record->SetDataValue(kSquirrel, GlobalGrid::ConvertCellToWorld(cell), true);
    const auto creature = registry->AddNewSprite(record, true).Cast<CharacterSprite>();
    lives.AddSprite(creature->SpriteID());
    lives.Update();
    return creature;
  }

  // The sides that a figure shows, each as drawn (+) or mirrored (-), and the hidden ones as nothing.
  static std::vector<std::string> Faces(const AbsSpriteGraphicStrategy& strategy) {
    std::vector<std::string> shown;
    for (const Ref<Node>& face : strategy.GetSceneObject()->ChildList()) {
      const Ref<SkeletonRenderer> drawn = face->GetComponent<SkeletonRenderer>();
      // Hidden faces remain children of the figure, so visibility has to be asked of each
      // renderer. A negative scaleX is what makes a face mirrored.
      if (drawn->visible) shown.push_back((drawn->GetSkeleton().scaleX > 0 ? "+" : "-") + face->Name());
    }
    return shown;
  }

  Ref<Node> holder = Node::Create("Holder");
  // Frames updates these by hand, and the code under test reaches the same object through
  // GameServer.
  Ptr<AniTimerController> timers = Make<AniTimerController>();
};

TEST_F(SpriteAnimationTest, FiveSidesShowOneFaceAtATimeAndMirrorTheLeftHandOnes) {
  FiveFaceStrategy five(SPRITE_DIRECTION_DOWN);
  five.LoadResource("creature_squirrel", holder);
  EXPECT_THAT(Faces(five), ElementsAre("+creature_squirrel_front_SkeletonData"));
  // Five skeletons serve eight facings. LEFT borrows the front, RIGHT the back and LEFTUP the
  // front right, each mirrored; the other facings show a skeleton as drawn. ElementsAre also
  // demands that the previous face has been hidden.
  const std::pair<int, const char*> turns[] = {
      {SPRITE_DIRECTION_LEFTUP, "-creature_squirrel_frontright_SkeletonData"},
      {SPRITE_DIRECTION_RIGHTUP, "+creature_squirrel_backright_SkeletonData"},
      {SPRITE_DIRECTION_LEFTDOWN, "+creature_squirrel_frontleft_SkeletonData"},
      {SPRITE_DIRECTION_RIGHTDOWN, "+creature_squirrel_frontright_SkeletonData"},
      {SPRITE_DIRECTION_RIGHT, "-creature_squirrel_back_SkeletonData"},
      {SPRITE_DIRECTION_LEFT, "-creature_squirrel_front_SkeletonData"},
      {SPRITE_DIRECTION_UP, "+creature_squirrel_back_SkeletonData"},
  };
  for (const auto& [facing, face] : turns) {
    five.SetDirection(facing);
    EXPECT_THAT(Faces(five), ElementsAre(face)) << facing;
  }
  EXPECT_EQ(five.GetDirection(), SPRITE_DIRECTION_UP);
}

TEST_F(SpriteAnimationTest, TwoSidesKeepTheirFaceOnADiagonalAndOneSideOnlyMirrors) {
  DoubleFaceStrategy two(SPRITE_DIRECTION_DOWN);
  two.LoadResource("creature_squirrel", holder);
  two.SetDirection(SPRITE_DIRECTION_RIGHT);
  EXPECT_THAT(Faces(two), ElementsAre("-creature_squirrel_back_SkeletonData"));
  // With only a front and a back there is nothing to show for a diagonal, so the new direction is
  // stored and the picture stays as RIGHT left it.
  two.SetDirection(SPRITE_DIRECTION_LEFTDOWN);
  EXPECT_EQ(two.GetDirection(), SPRITE_DIRECTION_LEFTDOWN);
  EXPECT_THAT(Faces(two), ElementsAre("-creature_squirrel_back_SkeletonData"));

  SingleFaceStrategy one(SPRITE_DIRECTION_LEFT);
  one.LoadResource("creature_squirrel", holder);
  EXPECT_THAT(Faces(one), ElementsAre("+creature_squirrel_SkeletonData"));
  // The figure is drawn facing LEFT. DOWN and LEFTUP both mirror it, and coming back to LEFT
  // undoes the mirroring.
  for (const auto& [facing, face] :
       {std::pair{SPRITE_DIRECTION_DOWN, "-"}, {SPRITE_DIRECTION_LEFTUP, "-"}, {SPRITE_DIRECTION_LEFT, "+"}}) {
    one.SetDirection(facing);
    EXPECT_THAT(Faces(one), ElementsAre(std::string(face) + "creature_squirrel_SkeletonData"));
  }
  // A default that is the starting facing shows no face until it turns.
  DoubleFaceStrategy unturned(SPRITE_DIRECTION_UP);
  unturned.LoadResource("creature_squirrel", holder);
  EXPECT_THAT(Faces(unturned), ElementsAre());
}

TEST_F(SpriteAnimationTest, EveryFaceGetsEveryClipSoATurnGoesUnnoticed) {
  const auto five = Make<FiveFaceStrategy>(SPRITE_DIRECTION_DOWN);
  five->LoadResource("creature_squirrel", holder);
  five->SetAnimation("run", true);
  five->SetPause(true);
  five->SetColor({1, 0, 0, 0.5f});
  // The loop takes in the hidden faces too. If one of them missed the clip, the pause or the
  // colour, the figure would jump or change its look at the next turn. Of the colour's parts only
  // the alpha is 0.5, so _saturability follows the alpha.
  for (const Ref<Node>& face : five->GetSceneObject()->ChildList()) {
    const Ref<SkeletonRenderer> drawn = face->GetComponent<SkeletonRenderer>();
    EXPECT_EQ(drawn->GetSkeleton().CurrentAnimation(), "run");
    EXPECT_EQ(drawn->GetSkeleton().timeScale, 0);
    EXPECT_EQ(drawn->GetFloat("_saturability"), 0.5f);
  }
  // Made only now, so the log holds just what the unknown clip causes.
  ErrorLog errors;
  five->SetAnimation("fly", true);
  EXPECT_THAT(errors.text, testing::HasSubstr("SetAnimation Funcation Animation lose animation name[fly]"));
  five->Destory();
}

TEST_F(SpriteAnimationTest, AFigureWalksInItsDirectionsAndIdlesWhenItStops) {
  const auto squirrel = PutCreature({2, 2});
  ASSERT_TRUE(squirrel->Animation());
  const auto& strategy = *squirrel->Graphic()->Strategy();
  std::vector<std::string> heard;
  // Stage and clip are kept as one text, such as "Start Idle", so the checks below can look for a
  // pair and count it.
  squirrel->Animation()->AddAnimationInfoListener({this, [&](AnimationStage stage, ECharacterAnimations clip) {
                                                     heard.push_back(
                                                         Format("{0} {1}", EnumName(stage), EnumName(clip)));
                                                   }});
  squirrel->DoAnimation(ECharacterAnimations::Run);
  Vec3 way;
  // Only the returned facing matters here; way is passed because the call asks for it. A step
  // along +x gives the facing whose picture is the mirrored back.
  squirrel->SetDirection(squirrel->CalculateDirection({0, 0, 0}, {1, 0, 0}, way));
  // Long enough for Run to finish at least one pass, without which no Complete would be heard
  // before the clip is changed.
  Seconds(1.2f);
  EXPECT_THAT(Faces(strategy), ElementsAre("-creature_squirrel_back_SkeletonData"));
  squirrel->SetDirection(squirrel->CalculateDirection({0, 0, 0}, {-1, -1, 0}, way));
  EXPECT_THAT(Faces(strategy), ElementsAre("+creature_squirrel_front_SkeletonData"));
  squirrel->DoAnimation(ECharacterAnimations::Idle);
  Frames(1);
  // A looping clip completes after each pass, and its end is its last word. Hidden faces say nothing.
  EXPECT_THAT(heard, testing::Contains("Complete Run"));
  EXPECT_THAT(heard, testing::Contains("Finish Run"));
  EXPECT_THAT(heard, testing::Contains("Start Idle"));
  EXPECT_EQ(std::ranges::count(heard, "Start Idle"), 1);
}

TEST_F(SpriteAnimationTest, ACircleOfClipsPlaysEachOnceAndFallsBackToItsDefault) {
  const auto five = Make<FiveFaceStrategy>(SPRITE_DIRECTION_DOWN);
  five->LoadResource("creature_squirrel", holder);
  // The controller starts the default clip by itself: idle is already playing before anything has
  // been asked of it.
  const auto circle = Make<CircleAnimationController>(five);
  const SkeletonRenderer& shown =
      *five->GetSceneObject()->Find("creature_squirrel_front_SkeletonData")->GetComponent<SkeletonRenderer>();
  EXPECT_EQ(shown.GetSkeleton().CurrentAnimation(), "idle");
  circle->SetAnimation(ECharacterAnimations::Attack);
  // The second request waits its turn instead of cutting the first short. Attack still plays after
  // 1.9 s, Cheer has taken over by 2.6 s, and by 3.8 s the looping idle is back.
  circle->SetAnimation(ECharacterAnimations::Cheer);
  Seconds(1.9f);
  EXPECT_EQ(circle->CurrentAnimation(), ECharacterAnimations::Attack);
  Seconds(0.7f);
  EXPECT_EQ(circle->CurrentAnimation(), ECharacterAnimations::Cheer);
  Seconds(1.2f);
  EXPECT_EQ(shown.GetSkeleton().CurrentAnimation(), "idle");
  EXPECT_TRUE(shown.GetSkeleton().Looping());
  circle->Destory();
}

// Tweens.

class SpriteTweenTest : public SpriteAnimationTest {
 protected:
  // Must stay above tween, which is bound to this article's tween while the members are
  // initialised.
  Ptr<NormalArticle> article = Put(kSeedling, {1, 1});
  SpriteTween& tween = *article->Tween();
  // One entry for each running action, not for each motion: a motion that works on two channels is
  // listed twice under the same name.
  std::vector<std::string> names() const {
    std::vector<std::string> running;
    for (const auto& wrapper : tween.Running()) running.emplace_back(wrapper->Name);
    return running;
  }
};

TEST_F(SpriteTweenTest, AHigherMotionRefusesALowerOneAndEndsItsEquals) {
  int reformed = 0;
  ASSERT_TRUE(tween.TryPlayArticlePreMerge(article->Position(), article->Position() + Vec3(0.5f, 0, 0)));
  EXPECT_THAT(names(), ElementsAre("Article_Pre_Merge", "Article_Pre_Merge"));
  // A refusal is just a false return; the running motion goes on undisturbed.
  EXPECT_FALSE(tween.TryPlayArticleClickScale());
  // A reform may displace the pre-merge motion, and both of the old actions are gone before the
  // new ones are listed. Its callback is counted once, although the motion consists of two
  // actions.
  ASSERT_TRUE(tween.TryPlayArticleReform({this, [&] { ++reformed; }}));
  EXPECT_THAT(names(), ElementsAre("Article_Reform", "Article_Reform"));
  Seconds(0.3f);
  EXPECT_THAT(names(), ElementsAre());
  EXPECT_EQ(reformed, 1);
  // The same idle loop is not asked for twice, and it outranks a click; a click restarts itself.
  EXPECT_TRUE(tween.TryPlayLivingZoomLoop());
  EXPECT_FALSE(tween.TryPlayLivingZoomLoop());
  EXPECT_FALSE(tween.TryPlayArticleClickScale());
  // With the loop ended on the scale channel, nothing outranks the click any more.
  tween.DestroyActionByWays(SpriteTweenWays::Scale);
  EXPECT_TRUE(tween.TryPlayArticleClickScale());
  EXPECT_TRUE(tween.TryPlayArticleClickScale());
  EXPECT_THAT(names(), ElementsAre("Article_Click_Scale"));
  // Putting an inlay's scale back ends the scale motions, and keeps none of its own.
  EXPECT_TRUE(tween.TryReformInlayAni());
  EXPECT_THAT(names(), ElementsAre());
}

TEST_F(SpriteTweenTest, MovingByTheRulesEndsTheMotionsOfThatChannelAndShowsTheLogicPlace) {
  const Vec3 home = article->Position();
  const Node& root = *article->SpriteSceneObject();
  const Node& drawn = *article->Graphic()->GetSceneObject();
  tween.TryPlayArticlePreMerge(home, home + Vec3(1, 0, 0));
  tween.TryPlayArticleMerging(home + Vec3(0, 2, 0));  // ends its equal
  // Three frames in, the root has left home. Without this check the test would also pass if no
  // motion had ever run.
  Seconds(0.1f);
  EXPECT_NE(root.Position(), home);
  const Vec3 there = home + Vec3(0, 1, 0);
  // Sets the place outright. A motion left running would pull the root away again in the next
  // frame, and a scale left halfway would stay on the picture, so both have to be put right within
  // the call.
  article->SetTfLogicPos(there);
  EXPECT_THAT(names(), ElementsAre());
  EXPECT_EQ(root.Position(), there);
  EXPECT_EQ(drawn.LocalScale(), Vec3(1));
}

TEST_F(SpriteTweenTest, AClickDropFadesTheDrawnPictureAndAFigureOnlyShakes) {
  ASSERT_TRUE(tween.TryPlayClickDrop());
  EXPECT_THAT(names(), ElementsAre("Sprite_Click_Drop", "Sprite_Click_Drop"));
  const platform::SpriteRenderer& picture =
      *article->Graphic()->GetSceneObject()->GetComponent<platform::SpriteRenderer>();
  // The two waits fall inside and after the motion: at 0.3 s the picture is clearly faded, at 0.6
  // s its alpha is exactly 1 again.
  Seconds(0.3f);
  EXPECT_LT(picture.color.a, 0.9f);
  Seconds(0.3f);
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_THAT(names(), ElementsAre());

  const auto squirrel = PutCreature({3, 3});
  // A figure is drawn by skeletons and has no SpriteRenderer of its own to fade, so one action
  // runs where the article had two. The log shows that leaving out the fade raises no error.
  ErrorLog errors;
  ASSERT_TRUE(squirrel->Tween()->TryPlayClickDrop());
  EXPECT_EQ(squirrel->Tween()->Running().size(), 1u);
  Seconds(0.6f);
  EXPECT_TRUE(squirrel->Tween()->Running().empty());
  EXPECT_EQ(errors.text, "");
}

TEST_F(SpriteTweenTest, ACallbackRunsOnceWhetherItsMotionEndsOrIsCutShort) {
  int moved = 0;
  tween.TryPlayUninterruptibleMove(article->Position() + Vec3(1, 0, 0), 1, {this, [&] { ++moved; }});
  // Takes over the move's channel, and the move's callback runs inside this call, before any frame
  // passes. Half a second later the count is still 1, so the cut motion does not report again.
  tween.TryPlayArticleReformPos();
  EXPECT_EQ(moved, 1);
  Seconds(0.5f);
  EXPECT_EQ(moved, 1);
  int gone = 0;
  tween.TryPlaySpriteSellZoomOut({this, [&] { ++gone; }});
  // Destroying the tween also counts as an end. Code that waits for the sale to finish would
  // otherwise wait for ever.
  tween.Destroy();
  EXPECT_EQ(gone, 1);
}

// Births, deaths and idling.

TEST_F(SpriteTweenTest, ABirthOfStepsThatDoNotBlockCompletesAtOnceAndAHideWaitsItsTime) {
  int completed = 0;
  const auto steps = Make<SpriteSequenceAniData>();
  for (const AniType type : {AniType::Borning_Shake, AniType::Borning_ZoomIn, AniType::One_Shot_Sound}) {
    steps->Enqueue({.Type = type});
  }
  SpriteSequenceAniController sequence;
  ASSERT_TRUE(sequence.Init(article->SpriteID(), steps, {this, [&] { ++completed; }}));
  // One update with no time passing runs through all three steps. The sequence is complete while
  // the shake and the zoom are still running, because neither makes it wait.
  sequence.Update(0);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.Running().empty());

  // The sequence shares steps with the test, so entries added after Init are still played, and
  // running dry a second time calls the callback again.
  steps->Enqueue({.Type = AniType::Hide, .StrParam1 = "2"});
  const Vec3 near = article->Position() + Vec3(0.1f, 0.1f, 0);
  steps->Enqueue({.Type = AniType::Borning_MoveTo, .PosParam1 = article->Position(), .PosParam2 = near});
  sequence.Update(0);
  EXPECT_FALSE(article->Graphic()->GetSceneObject()->GetComponent<platform::SpriteRenderer>()->Enabled());
  // Update is given 0 throughout, so the hide measures its 2 s by the frames run here. After 1.9 s
  // it still holds back the move behind it; after 2.1 s both are done.
  Seconds(1.9f);
  sequence.Update(0);
  EXPECT_EQ(completed, 1);
  Seconds(0.2f);
  sequence.Update(0);
  EXPECT_TRUE(article->Graphic()->GetSceneObject()->GetComponent<platform::SpriteRenderer>()->Enabled());
  // The move was too short to play, and put the article where it was going.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(article->SpriteSceneObject()->Position(), near);
  // An empty list is refused at once.
  EXPECT_FALSE(SpriteSequenceAniController().Init(article->SpriteID(), Make<SpriteSequenceAniData>(), {}));
}

TEST_F(SpriteTweenTest, ADeathMoveThatIsRefusedStillEnds) {
  // A destroyed tween accepts no motion, so the step below cannot start its move. It has to count
  // as finished all the same, or the dying sprite's callback would never come.
  tween.Destroy();
  const auto steps = Make<SpriteSequenceAniData>();
  steps->Enqueue({.Type = AniType::Dying_Move, .PosParam1 = Vec3(9, 9, 0)});
  int completed = 0;
  SpriteSequenceAniController sequence;
  sequence.Init(article->SpriteID(), steps, {this, [&] { ++completed; }});
  sequence.Update(0);
  EXPECT_EQ(completed, 1);
}

TEST(StandbyTriggers, LoopsStartAtOnceAndOnlyTheInterruptibleComeBack) {
  struct Case {
    SpriteStandbyTriggerData data;
    std::vector<float> firings;  // in the first 25 seconds, at half a second a frame
  };
  using A = SpriteStandbyTriggerData::AniTypeEnum;
  const Case cases[] = {
      {SpriteStandbyTriggerData(A::Effect, "fx", "top"), {0}},
      {SpriteStandbyTriggerData(A::CropTween), {0, 10, 20}},
      {SpriteStandbyTriggerData(A::EggTween, 4, 4), {4, 8, 12, 16, 20, 24}},
  };
  for (const Case& c : cases) {
    const auto trigger = SpriteStandbyAniTriggerFactory::Create(c.data.Type);
    trigger->Init(c.data);
    std::vector<float> fired;
    for (int tick = 0; tick <= 50; ++tick) {
      // The first update passes no time, so tick / 2 is the trigger's own clock: ticks 0 to 50
      // cover 0 to 25 s. Halves are exact in a float, which lets the firings be compared for
      // equality.
      trigger->Update(tick == 0 ? 0 : 0.5f);
      // A trigger that has fired waits for Reset. After it the effect stays silent, the crop fires
      // again every 10 s and the egg every 4 s; the egg is also the one that does not fire at 0.
      if (trigger->IsTrigger()) {
        fired.push_back(tick / 2.0f);
        trigger->Reset();
      }
    }
    EXPECT_EQ(fired, c.firings);
  }
  // Whole seconds, both bounds possible.
  const auto egg = SpriteStandbyAniTriggerFactory::Create(A::EggTween);
  std::set<float> waits;
  for (int i = 0; i < 200; ++i) {
    // The bounds are given larger first, and the wait still falls between 3 and 5. Each Init draws
    // anew, and 200 draws make it all but certain that every possible value turns up.
    egg->Init(SpriteStandbyTriggerData(A::EggTween, 5, 3));
    waits.insert(egg->Data().NextCheckTime);
  }
  EXPECT_EQ(waits, (std::set<float>{3, 4, 5}));
}

// A decoration's timed idle trigger waits a whole number of seconds between its bounds, both bounds possible.
TEST(StandbyTriggers, ADecorationsTimedTriggerWaitsBetweenItsBoundsBothIncluded) {
  std::set<int> waits;
  for (int i = 0; i < 200; ++i) {
    const auto trigger = RnSpriteStandbyAniTriggerFactory::Create(RnSpriteStandbyTriggerData::AniTypeEnum::Effect);
    trigger->Init(RnSpriteStandbyTriggerData(RnSpriteStandbyTriggerData::AniTypeEnum::Effect, 5, 3, "fx", "top"));
    int seconds = 0;
    // The limit keeps a trigger that never fires from hanging the test; it would put 20 into the
    // set and fail the comparison instead.
    while (!trigger->IsTrigger() && seconds < 20) {
      trigger->Update(1);
      ++seconds;
    }
    waits.insert(seconds);
  }
  EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

TEST_F(SpriteAnimationTest, EachKindOfSpeechShowsAFewLinesAtATime) {
  SpriteSpeakController speech;
  // From here on the controller hears MSG_SPRITE_SPEAK and answers each line that it lets through
  // with a MSG_TIPS, which the listener below records.
  speech.RegisterEvent();
  std::vector<std::string> shown;
  AddEventListener(MSG_TIPS, {this, [&](int id, bool, const std::string& key, float) {
                                shown.push_back(Format("{0} {1}", id, key));
                              }});
  // Four lines are sent in the same instant. The first three come through and the fourth is
  // dropped; of the two clicks for sprite 8 only the first is shown.
  for (const char* line : {"小松鼠出生", "小松鼠点击1", "小松鼠点击2", "小松鼠睡觉"}) {
    Notify(MSG_SPRITE_SPEAK, 7, SPEAK_TYPE_BORN, std::string(line));
  }
  Notify(MSG_SPRITE_SPEAK, 8, SPEAK_TYPE_CLICK, std::string("小松鼠点击1"));
  Notify(MSG_SPRITE_SPEAK, 8, SPEAK_TYPE_CLICK, std::string("嗨呀"));
  EXPECT_THAT(shown, ElementsAre("7 小松鼠出生", "7 小松鼠点击1", "7 小松鼠点击2", "8 小松鼠点击1"));
  // Two seconds make room again, so the line that was dropped is shown when it is sent anew.
  Seconds(2);
  Notify(MSG_SPRITE_SPEAK, 7, SPEAK_TYPE_BORN, std::string("小松鼠睡觉"));
  EXPECT_EQ(shown.back(), "7 小松鼠睡觉");
  // The controller is a local, so it has to leave the message bus before it goes out of scope.
  speech.UnRegisterEvent();
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// What the player sees of a map: the ground, an article on its cell and a creature walking past.
class SpriteShotTest : public SpriteAnimationTest {
 protected:
  SpriteShotTest() {
    camera = platform::Node::Create("Camera");
    // Drawn asks for Camera::Main, so the test's camera carries the main camera's tag.
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>()->orthographicSize = 2.2f;
  }

  // Whether the shot's pixel under a point of the world is not the sky.
  static bool Drawn(const platform::Bitmap& shot, Vec3 world) {
    const Vec3 screen = platform::Camera::Main()->WorldToScreenPoint(world);
    const int x = static_cast<int>(screen.x / platform::Screen::Width() * shot.width);
    // Screen heights count from the bottom and the bitmap's rows from the top, hence the flip: a
    // point on the bottom edge falls on row height - 1. The point must lie inside the view, or the
    // row or column falls outside the shot.
    const int y = shot.height - 1 - static_cast<int>(screen.y / platform::Screen::Height() * shot.height);
    const uint8_t* pixel = shot.At(x, y);
    // The sky is a single flat colour, so a pixel counts as drawn as soon as one channel differs
    // from it.
    return !(pixel[0] == 126 && pixel[1] == 200 && pixel[2] == 227);
  }

  Ref<platform::Node> camera;
};

TEST_F(SpriteShotTest, AnArticleAndAWalkingCreatureAreDrawnOnTheirCells) {
  const auto daisy = Put(20103, {2, 2});
  const auto acorn = Put(kAcorn, {1, 2});
  const auto squirrel = PutCreature({3, 1});
  // The camera is centred a little above the middle cell, which keeps the articles, the creature
  // and the empty spot tested at the end in one view.
  camera->SetPosition(GlobalGrid::ConvertCellToWorld({2, 2}) + Vec3(0, 0.3f, -10));
  squirrel->DoAnimation(ECharacterAnimations::Run);
  Vec3 way;
  squirrel->SetDirection(squirrel->CalculateDirection({0, 0, 0}, {-1, -1, 0}, way));
  // Another walks away, and shows its back.
  const auto leaving = PutCreature({1, 1});
  leaving->DoAnimation(ECharacterAnimations::Run);
  leaving->SetDirection(leaving->CalculateDirection({0, 0, 0}, {1, 1, 0}, way));
  EXPECT_THAT(Faces(*leaving->Graphic()->Strategy()), ElementsAre("+creature_squirrel_back_SkeletonData"));
  Seconds(0.4f);
  const std::string file = testing::TempDir() + "sprite_shot.png";
  platform::Window::SaveScreenshot(file);
  const platform::Bitmap shot = platform::Bitmap::Decode(platform::Files::Read(file).value(), "sprite_shot.png");
  // Each stands above its logic place, by the point that its picture names for its middle.
  for (const BaseSprite* sprite : std::initializer_list<const BaseSprite*>{daisy.Get(), acorn.Get(), squirrel.Get()}) {
    EXPECT_TRUE(Drawn(shot, sprite->Position() + sprite->GetSpriteMount("center"))) << sprite->TableID();
    EXPECT_NE(sprite->GetSpriteMount("top"), Vec3());
  }
  // A point high above the daisy still shows the sky. This guards the checks before it, which
  // would also pass if the whole shot had another colour.
  EXPECT_FALSE(Drawn(shot, GlobalGrid::ConvertCellToWorld({2, 2}) + Vec3(0, 2.2f, 0)));
}

}  // namespace
}  // namespace fern

#include "sprites/graphics/model/model_strategy.h"
#include "sprites/graphics/sprite_asset_loader_in_world.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_free.h"

namespace fern {
namespace {

using SpriteChildTest = SpriteAnimationTest;

TEST_F(SpriteChildTest, AChildPictureHangsOnItsSpriteAndSwitchesLayerWhileHeld) {
  SpriteChild first(0, 2);
  SpriteChild second(0, 2);
  SpriteFree free(0, 2);
  EXPECT_EQ(first.InstanceId(), 1);
  EXPECT_EQ(second.InstanceId(), 2);
  // Children and free sprites count their instances separately, so the first free one is 1 again.
  EXPECT_EQ(free.InstanceId(), 1);
  first.Init("20101", holder, "ArticleLayer", "TopArticleLayer", "article_20101", {0.2f, 0.3f, 0}, Vec3(0.5f), 4);
  EXPECT_EQ(first.Name(), "20101");
  EXPECT_EQ(first.GetLocalPosition(), Vec3(0.2f, 0.3f, 0));
  EXPECT_EQ(first.Transform()->LocalScale(), Vec3(0.5f));
  const SpriteGraphic& drawn = *first.Graphic();
  EXPECT_EQ(drawn.GetSortingLayer(), "ArticleLayer");
  EXPECT_EQ(drawn.GetSortingLayerOrder(), 4);
  // The switch uses the two layers given to Init, and switching back restores the order 4 as well
  // as the layer.
  first.ConvertLayer();
  EXPECT_EQ(drawn.GetSortingLayer(), "TopArticleLayer");
  first.ConvertBackLayer();
  EXPECT_EQ(drawn.GetSortingLayer(), "ArticleLayer");
  EXPECT_EQ(drawn.GetSortingLayerOrder(), 4);
  first.Destory();
  // A second call must do no harm. Afterwards the child answers with an empty name and a zero
  // position instead of asking for a picture that it no longer has.
  first.Destory();
  Frames(1);
  EXPECT_EQ(first.Name(), "");
  EXPECT_EQ(first.GetLocalPosition(), Vec3());
  free.Init("flying", "FlyObjectLayer", "FlyObjectLayer", "article_20101", {3, 4, 0}, Vec3(1), 0);
  // A free sprite has no parent, so the position given to Init is its place in the world.
  EXPECT_EQ(free.GetWorldPosition(), Vec3(3, 4, 0));
}

TEST_F(SpriteChildTest, AnyItemIsShownInAWorldWidgetByItsId) {
  const Ref<platform::SpriteRenderer> icon = Node::Create("Icon", holder)->AddComponent<platform::SpriteRenderer>();
  SpriteAssetLoader_InWorld::LoadSpriteAsset(20103, icon, {}, {100, 100}, "HUDLayer", 13);
  ASSERT_TRUE(icon->GetPicture());
  EXPECT_EQ(icon->GetPicture()->Name(), "article_20103");
  const Vec2 size = icon->GetPicture()->Size();
  // The longer side is fitted to the box and the proportions are kept: a picture of 200 by 50
  // would get the scale 0.5 and cover 100 by 50 / 2.
  EXPECT_FLOAT_EQ(icon->GetNode().LocalScale().x, 100 / std::max(size.x, size.y));
  // A creature is a figure under the renderer, which the next item clears away.
  SpriteAssetLoader_InWorld::LoadSpriteAsset(kSquirrel, icon, {}, {100, 100}, "HUDLayer", 13);
  EXPECT_FALSE(icon->GetPicture());
  const Ref<Node> figure = icon->GetNode().FindDescendant("creature_squirrel_front_SkeletonData");
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->GetComponent<SkeletonRenderer>()->GetSkeleton().CurrentAnimation(), "idle");
  EXPECT_EQ(figure->GetComponent<SkeletonRenderer>()->sortingOrder, 13);
  // Loading the next item removes the figure, and the frame after it lets the removal take effect.
  // The test's own Ref does not keep the node alive: it turns false once the node is gone.
  SpriteAssetLoader_InWorld::LoadSpriteAsset(20101, icon, {}, {100, 100}, "HUDLayer", 13);
  Frames(1);
  EXPECT_FALSE(figure);
}

TEST(ModelStrategies, TurnByDegreesAndKeepNoSortingLayer) {
  ModelCommonStrategy common(0);
  // Models are not sorted by layer, so -1 and nullopt stand for no answer. Their direction is an
  // angle that comes back as it was set, not one of the SPRITE_DIRECTION values.
  EXPECT_EQ(common.GetSortingLayerOrder(), -1);
  EXPECT_EQ(common.GetSortingLayer(), std::nullopt);
  ModelCharacterStrategy character(0);
  character.SetDirection(90);
  EXPECT_EQ(character.GetDirection(), 90);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

using StandbyTest = SpriteAnimationTest;

// A crop breathes while it lives; when something else takes its scale, it comes back within ten seconds.
TEST_F(StandbyTest, ALivingCropBreathesAndTakesItsBreathBackAfterAnInterruption) {
  // Changed before Put, so that the sprig is created under the new row.
  SetCell("table_article", kSprig, "ArticleShow", 1);
  const auto sprig = Put(kSprig, {2, 2});
  Frames(1);
  const auto running = [&] {
    std::vector<std::string> names;
    for (const auto& wrapper : sprig->Tween()->Running()) names.emplace_back(wrapper->Name);
    return names;
  };
  EXPECT_THAT(running(), ElementsAre("Living_Zoom_Loop"));
  Seconds(1);
  EXPECT_NE(sprig->Graphic()->GetSceneObject()->LocalScale(), Vec3(1));
  sprig->Tween()->DestroyActionByWays(SpriteTweenWays::Scale);
  EXPECT_THAT(running(), ElementsAre());
  // The crop's trigger fires every 10 s counted from its start. One frame, 1 s and 9.5 s make
  // about 10.5 s, just past the second firing, which starts the loop that was ended at 1 s.
  Seconds(9.5f);
  EXPECT_THAT(running(), ElementsAre("Living_Zoom_Loop"));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

TEST_F(SpriteAnimationTest, AFigureWithoutItsSkeletonDrawsNothingAndComplainsOfItsClips) {
  const auto five = Make<FiveFaceStrategy>(SPRITE_DIRECTION_DOWN);
  five->LoadResource("creature_nobody", holder);
  // Opened after loading, so it catches only the complaint about the clip, which names the
  // skeleton that was not found.
  ErrorLog errors;
  five->SetAnimation("idle", true);
  five->SetDirection(SPRITE_DIRECTION_LEFT);
  five->SetSortingLayer("TopArticleLayer", 3);
  // The order 3 set above has no drawn face to rest on, so the answer is -1. Once the figure is
  // destroyed and a frame has passed, the answer is 0 instead, so the two states can be told
  // apart.
  EXPECT_EQ(five->GetSortingLayerOrder(), -1);
  EXPECT_EQ(five->GetAnimationDuration("idle"), 0);
  EXPECT_THAT(errors.text, testing::HasSubstr("resource name[creature_nobody_front_SkeletonData]"));
  five->Destory();
  Frames(1);
  EXPECT_EQ(five->GetSortingLayerOrder(), 0);
}

}  // namespace
}  // namespace fern
