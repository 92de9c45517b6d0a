/*
 * Tweens move a single node, and the tests compare its place with values worked out by hand at
 * chosen moments. Time passes either in whole frames of the stage or in exact steps through Pass,
 * and a shared counter shows how many callbacks have run.
 */
#include <gmock/gmock.h>

#include "platform/motion/tweens.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

class Tweens : public WidgetStage {
 protected:
  // Hands the same step to both time arguments and runs no frame, so a test can stop at any
  // fraction of a tween.
  static void Pass(float seconds) { UpdateTweens(seconds, seconds); }
  Action<> Counter() {
    return Action<>::Unowned([this] { ++completions; });
  }
  float X() const { return node->Position().x; }

  Ref<Node> node = Node::Create("mover");
  int completions = 0;
};

TEST_F(Tweens, ATweenStartsInTheNextUpdateAndCompletesOnceOnTime) {
  const Tween tween = TweenMoveX(*node, 12, 1).SetEase(Ease::Linear).OnComplete(Counter());
  TweenMoveY(*node, 5, 0).OnComplete(Counter());
  // The start is read at the first update, not at creation: halfway from 2 to 12 is 7, where a
  // start of 0 would give 6.
  node->SetPosition({2, 0, 0});
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);

  Frames(15);
  EXPECT_NEAR(X(), 7, 0.001f);
  Frames(15);
  EXPECT_EQ(node->Position(), Vec3(12, 5, 0));
  EXPECT_FALSE(tween.IsPlaying());
  // Further frames would show a completion that is sent twice.
  Frames(2);
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, CompletingIsSynchronousWhileKillingAndDyingAreSilent) {
  Tween tween = TweenMoveX(*node, 3, 1).Pause();
  // The callback replaces the very handle whose Kill is still running, so completing must cope
  // with a tween that is started in the middle of it.
  tween.OnComplete(Action<>::Unowned([&] { tween = TweenMoveX(*node, 9, 1).OnComplete(Counter()); }));
  tween.Kill(true);
  EXPECT_EQ(X(), 3);
  EXPECT_TRUE(tween.IsPlaying()) << "the callback's own tween survives";
  KillTweens(node.Get());
  EXPECT_FALSE(IsTweening(node.Get()));

  MakeSequence().Append(TweenScale(*node, 2, 1)).AppendCallback(Counter()).OnComplete(Counter());
  // Destroying the node drops the sequence together with its callbacks, so the counter stays at
  // zero even after 5 seconds.
  node->DestroyImmediate();
  Pass(5);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, LoopsCountLegs) {
  const struct {
    LoopType type;
    int loops;
    float midway;
    float end;
  } cases[] = {{LoopType::Restart, 2, 1, 4}, {LoopType::Yoyo, 2, 3, 0}, {LoopType::Incremental, 3, 5, 12}};
  for (const auto& test : cases) {
    node->SetPosition({});
    TweenMoveX(*node, 4, 1).SetEase(Ease::Linear).SetLoops(test.loops, test.type);
    Pass(1.25f);
    EXPECT_EQ(X(), test.midway);
    Pass(10);
    EXPECT_EQ(X(), test.end);
  }
}

TEST_F(Tweens, StepsOfASequenceStartWhereTheLastOneEnded) {
  // A lap takes 4 seconds: a jump to 10, one second to 20, two seconds to 4 and back, and one of
  // waiting. The checks fall at 0.5, 1.5, 3.5 and 4, and the second lap must give the same values
  // although it begins with the node at 20.
  MakeSequence()
      .Append(TweenMoveX(*node, 10, 0))
      .Append(TweenMoveX(*node, 20, 1).SetEase(Ease::Linear))
      .AppendCallback(Counter())
      .Append(TweenMoveX(*node, 4, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo))
      .AppendInterval(1)
      .SetLoops(kEndlessLoops);
  for (const int lap : {1, 2}) {
    Pass(0.5f);
    EXPECT_FLOAT_EQ(X(), 15);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 12);
    Pass(2);
    EXPECT_FLOAT_EQ(X(), 20);
    Pass(0.5f);
    EXPECT_EQ(completions, lap);
  }
}

TEST_F(Tweens, CurvesEndExactly) {
  // The first point is the end and the other two are the controls. Halfway, x is (0 + 3 x 2 + 3 x
  // 8 + 10) / 8 = 5 and y is (3 + 3) / 8 = 0.75.
  TweenPath(*node, {{10, 0, 0}, {2, 1, 0}, {8, 1, 0}}, 1, PathType::CubicBezier).SetEase(Ease::Linear);
  Pass(0.5f);
  EXPECT_NEAR(X(), 5, 0.001f);
  EXPECT_NEAR(node->Position().y, 0.75f, 0.001f);
  Pass(0.5f);
  TweenShakePosition(*node, 1, {.strength = {0.25f, 0.1f, 0}, .vibrato = 100});
  Pass(0.1f);
  EXPECT_NE(node->Position(), Vec3(10, 0, 0));
  Pass(1);
  EXPECT_EQ(node->Position(), Vec3(10, 0, 0));
  // With an overshoot of 4.8 this is 0.25 x (5.8 x 0.5 - 4.8) = -0.475.
  EXPECT_NEAR(Eased(Ease::InBack, 0.5f, 4.8f), -0.475f, 0.001f);
}

TEST_F(Tweens, TurnsTakeTheShortestWayUnlessUnwrapped) {
  const struct {
    float to;
    RotateMode mode;
    float midway;
  } cases[] = {{300, RotateMode::Shortest, 330}, {-180, RotateMode::Shortest, 270}, {300, RotateMode::Unwrapped, 150}};
  for (const auto& test : cases) {
    node->SetLocalEulerAngles({});
    TweenLocalRotate(*node, {0, 0, test.to}, 1, test.mode).SetEase(Ease::Linear);
    Pass(0.5f);
    EXPECT_NEAR(node->LocalEulerAngles().z, test.midway, 0.01f);
    Pass(1);
  }
}

TEST_F(Tweens, TypingKeepsTagsAndCharactersWhole) {
  std::vector<std::string> shown;
  const auto show = Action<std::string_view>::Unowned([&](std::string_view text) { shown.emplace_back(text); });
  TweenTyping(show, "a<color=#f00>好b</color>", 3).SetEase(Ease::Linear);
  for (int i = 0; i < 3; ++i) Pass(1);
  // One visible character appears each second. A tag is never shown in part and takes no time of
  // its own, and the three bytes of the second character stay together.
  EXPECT_THAT(shown, testing::ElementsAre("a", "a<color=#f00>好", "a<color=#f00>好b</color>"));
}

}  // namespace
}  // namespace fern::platform
