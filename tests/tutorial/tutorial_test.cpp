/*
 * Drives the tutorial engine from table rows and messages and checks which tutorials start, how
 * they end and what the player's store counts. The condition tests call the scene, count and
 * trigger checks directly. The fixture tests write a few small rows, raise triggers with Notify,
 * and tap the sprite that a step waits for. Results come back in two ways: end messages collected
 * in order, and completion counts read from the player. Time is moved by hand, so cooldowns are
 * exact.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_event_manager.h"
#include "tutorial/tutorial_proxy.h"
#include "tutorial/tutorial_trigger.h"
#include "tutorial/weak_guide_helper.h"

namespace fern {
namespace {

using platform::Clock;
using testing::ElementsAre;
using testing::Pair;
using K = TutorialTriggerKind;

// SceneCondition takes flags that say which scenes a row may run in. 5 admits HOMELAND and LEVEL
// but not OUTPOST, 4 admits LEVEL, 16 admits HEROIC_INSTANCE and 0 admits no scene here. A level
// of -1 sets no limit, while 12 passes on level 12 and fails on 13.
TEST(TutorialConditions, TheSceneTheLevelAndTheCountEachLimitARow) {
  struct Case {
    int flags;
    int level;
    TriggerScene scene;
    int at;
    bool fires;
  };
  const Case cases[] = {
      {5, -1, TriggerScene::HOMELAND, -1, true},
      {5, -1, TriggerScene::LEVEL, 3, true},
      {5, -1, TriggerScene::OUTPOST, -1, false},
      {0, -1, TriggerScene::HOMELAND, -1, false},
      {4, 12, TriggerScene::LEVEL, 12, true},
      {4, 12, TriggerScene::LEVEL, 13, false},
      {16, -1, TriggerScene::HEROIC_INSTANCE, -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneCondition(c.level, c.flags).CheckCondition(c.scene, c.at), c.fires) << c.flags << " " << c.at;
  }
  // The argument of CheckCondition is how often the tutorial has been completed. A limit of 1
  // passes at 0 and fails at 1, a limit of 0 fails even at 0, and -1 means no limit.
  EXPECT_FALSE(CountCondition(0).CheckCondition(0));
  EXPECT_TRUE(CountCondition(1).CheckCondition(0));
  EXPECT_FALSE(CountCondition(1).CheckCondition(1));
  EXPECT_TRUE(CountCondition(-1).CheckCondition(99));
}

TEST(TutorialConditions, EachKindTestsItsOwnNumbers) {
  LoadTables();
  struct Case {
    int kind, p1, p2;
    K sent;
    int s1, s2;
    bool passes;
  };
  // p1 and p2 come from the row, s1 and s2 from the message. Kind 21 compares s1 with p2 in a way
  // that p1 picks: with 2, 9 passes against 10 and 10 does not; with 4, 10 passes. Kind 9 with p1
  // 1 wants the exact id, while with p1 3 the number 201 accepts item 20103. Kind 5 ignores the
  // numbers sent. A message of another kind fails even if its numbers fit, as LEVEL_UP with 207
  // shows.
  const Case cases[] = {
      {1, 7, 1, K::ENTER_LEVEL, 7, 1, true},       {1, 7, 1, K::ENTER_LEVEL, 7, 0, false},
      {1, 7, 0, K::ENTER_LEVEL, 7, 0, true},       {19, 207, 0, K::SYSTEM_OPEN, 207, 0, true},
      {19, 207, 0, K::SYSTEM_OPEN, 208, 0, false}, {19, 207, 0, K::LEVEL_UP, 207, 0, false},
      {21, 2, 10, K::PHYSICAL_COUNT, 9, 0, true},  {21, 2, 10, K::PHYSICAL_COUNT, 10, 0, false},
      {21, 4, 10, K::PHYSICAL_COUNT, 10, 0, true}, {9, 1, 20101, K::CLICK_ITEM, 20101, -1, true},
      {9, 3, 201, K::CLICK_ITEM, 20103, -1, true}, {9, 3, 201, K::CLICK_ITEM, 999999, -1, false},
      {5, 0, 0, K::ENTER_HOMELAND, 3, 4, true},    {39, 2, 20101, K::RESCUE_ITEM, 20101, 5, false},
      {7, 3, 1, K::COMPLETE_LEVEL, 3, 1, true},    {7, 3, 1, K::COMPLETE_LEVEL, 3, 0, false},
  };
  for (const Case& c : cases) {
    const auto condition = MakeTriggerCondition("1", c.kind, c.p1, c.p2);
    ASSERT_TRUE(condition) << c.kind;
    EXPECT_EQ(condition->CheckCondition(c.sent, c.s1, c.s2), c.passes) << c.kind << " " << c.s1 << " " << c.s2;
  }
  // A kind that has no condition gives an empty result, so a caller must test it before use.
  EXPECT_FALSE(MakeTriggerCondition("1", 0, 0, 0));
  EXPECT_FALSE(MakeTriggerCondition("1", 40, 0, 0));
}

// Tutorials made of steps that need no screen: a lifted sprite, then a tap on it.
class TutorialEngine : public testing::Test {
 protected:
  // The order matters: the rows must be in place before Init, and the scene is set before a
  // trigger is raised, because the rows' TriggerScene of 16 passes only in HEROIC_INSTANCE.
  void SetUp() override {
    Clock::UseManual(1'700'000'000'000);
    LoadTables();
    SetRows("table_tutorial_steps",
            "id,NextID,ContentType\n"
            "90001,90002,6\n"
            "90002,-1,7\n");
    // Step 89999 is not among the steps, so 9003 and 9004 fail as they begin. They differ in
    // SaveImmediately alone.
    SetRows("table_tutorial_triggers",
            "id,FirstStepId,RelateId,Trigger,Param1,TriggerScene,TriggerCount,CDTime,SaveImmediately\n"
            "9001,90001,-1,19,500,16,-1,60,0\n"
            "9002,90001,9001,19,500,16,-1,10,0\n"
            "9003,89999,-1,19,501,16,1,0,0\n"
            "9004,89999,-1,19,502,16,1,0,1\n"
            "9005,90001,-1,19,503,16,1,0,0\n");
    player = &LoadPlayer();
    Tutorial::GetInstance().Init();
    Tutorial::GetInstance().ToTutorialScene(TriggerScene::HEROIC_INSTANCE, -1);
    // Logs the end of a run as its id with a sign in front, "+" for success and "-" for failure.
    subscriptions.Add(MSG_TUTORIAL_END, {&listener, [this](bool success, std::string id, K, int, int) {
                                           ends.push_back((success ? "+" : "-") + id);
                                         }});
  }

  void PassSeconds(float seconds) {
    Clock::Advance(seconds);
    Clock::BeginFrame();
  }
  void Raise(int param1) { Notify(MSG_TUTORIAL_TRIGGER, K::SYSTEM_OPEN, param1, 0); }
  // The sprite id is read at the moment of the tap, so this finishes a run only while its step
  // waits for that sprite.
  void TapTheSprite() { Notify(MSG_TUTORIAL_WAIT_CLICK, Tutorial::GetInstance().LastItemSpriteId()); }
  int Completions(const std::string& id) const { return player->tutorialProxy->GetCompletionCount(id); }

  Player* player = nullptr;
  // The owner named in the subscriptions. It is declared before them and so is destroyed after
  // them.
  Object listener;
  Subscriptions subscriptions;
  std::vector<std::string> ends;
};

TEST_F(TutorialEngine, TheFirstRowThatPassesRunsAndALaterOneIsTriedWhileItCoolsDown) {
  Tutorial& guide = Tutorial::GetInstance();
  // 100 s is longer than either cooldown, 60 or 10, so neither can hold back the first trigger.
  PassSeconds(100);
  Raise(500);
  EXPECT_EQ(guide.CurTriggerId(), "9001");
  EXPECT_TRUE(guide.InOperScene());
  Raise(500);  // dropped while one runs
  TapTheSprite();
  EXPECT_FALSE(guide.InTutorial());
  EXPECT_EQ(guide.CurTriggerId(), "");
  EXPECT_EQ(guide.CurTrigger(), K::NONE);

  // 9001 cools down for 60 s; 9002 shares its clock through RelateId, and measures it with its own 10 s.
  PassSeconds(5);
  Raise(500);
  EXPECT_FALSE(guide.InTutorial());
  // 15 s have now passed since 9001 ended: too few for its own 60, enough for the 10 of 9002. At 5
  // s both were still held back.
  PassSeconds(10);
  Raise(500);
  EXPECT_EQ(guide.CurTriggerId(), "9002");
  TapTheSprite();
  EXPECT_THAT(ends, ElementsAre("+9001", "+9002"));
  EXPECT_EQ(Completions("9001"), 2) << "9002 counts for its related tutorial too";
  EXPECT_EQ(Completions("9002"), 1);
}

TEST_F(TutorialEngine, OnlyASuccessCountsUnlessTheRowSavesAtOnce) {
  Raise(501);  // its first step is missing
  Raise(502);  // the same, but counted as it begins
  Raise(503);
  EXPECT_TRUE(Tutorial::GetInstance().InTutorial());
  // A tap on a sprite with another id must leave the run waiting.
  Notify(MSG_TUTORIAL_WAIT_CLICK, Tutorial::GetInstance().LastItemSpriteId() + 1);  // another sprite
  EXPECT_TRUE(Tutorial::GetInstance().InTutorial());
  TapTheSprite();
  EXPECT_THAT(ends, ElementsAre("-9003", "-9004", "+9005"));
  EXPECT_EQ(Completions("9003"), 0);
  EXPECT_EQ(Completions("9004"), 1);
  EXPECT_EQ(Completions("9005"), 1);

  // Used up, and still so after a restart.
  player = &ReloadPlayer();
  EXPECT_EQ(Completions("9005"), 1);
  Raise(503);
  Raise(502);
  EXPECT_THAT(ends, ElementsAre("-9003", "-9004", "+9005"));
  Raise(501);
  EXPECT_THAT(ends, ElementsAre("-9003", "-9004", "+9005", "-9003")) << "a failed run may start again";
}

TEST_F(TutorialEngine, AnAccountSwitchEndsTheRunButKeepsThePointers) {
  SetRows("table_tutorial_events",
          "id,EventGroupId,CompleteType\n"
          "9101,91,3\n"
          "9102,91,3\n"
          "9103,91,1\n"
          "9104,92,2\n"
          "9105,92,3\n");
  // The event rows were written after the Init in SetUp, so Init runs again before an event is
  // sent.
  Tutorial::GetInstance().Init();
  std::vector<std::pair<int, bool>> shown;
  subscriptions.Add(MSG_TUTORIAL_EVENT, {&listener, [&](int id, bool show) { shown.emplace_back(id, show); }});
  TutorialEventManager& events = TutorialEventManager::GetInstance();

  events.SendTutorialEvent(91);
  // 9101 and 9102 share CompleteType 3 and are hidden together, once both are complete; 9103, with
  // type 1, stays. In group 92, 9104 with type 2 is hidden as soon as it completes, and 9105
  // stays.
  Notify(MSG_TUTORIAL_EVENT_COMPLETE, 9101);
  EXPECT_THAT(shown, ElementsAre(Pair(9101, true), Pair(9102, true), Pair(9103, true)));
  Notify(MSG_TUTORIAL_EVENT_COMPLETE, 9102);
  EXPECT_THAT(shown,
              ElementsAre(Pair(9101, true), Pair(9102, true), Pair(9103, true), Pair(9101, false), Pair(9102, false)));
  shown.clear();
  events.SendTutorialEvent(92);
  Notify(MSG_TUTORIAL_EVENT_COMPLETE, 9104);
  EXPECT_THAT(shown, ElementsAre(Pair(9104, true), Pair(9105, true), Pair(9104, false)));

  Raise(503);
  ASSERT_TRUE(Tutorial::GetInstance().InTutorial());
  // The run and the events are held by two singletons, and each is told of the switch.
  Tutorial::GetInstance().ChangeUser();
  events.ChangeUser();
  EXPECT_FALSE(Tutorial::GetInstance().InTutorial());
  EXPECT_FALSE(Tutorial::GetInstance().InOperScene());
  shown.clear();
  events.SendTutorialEvent(91);
  EXPECT_THAT(shown, ElementsAre(Pair(9101, true), Pair(9102, true), Pair(9103, true)))
      << "the events outlive the switch";
  // A group of -1 or one without rows shows nothing, so the count stays at the three from group
  // 91.
  events.SendTutorialEvent(-1);
  events.SendTutorialEvent(12345);
  EXPECT_EQ(shown.size(), 3u);
}

TEST(TutorialProgress, ANewStoreHasARowForEveryTutorialAndARepairLeavesANewPlayerAlone) {
  Player& player = LoadPlayer();
  TutorialProxy& store = *player.tutorialProxy;
  EXPECT_EQ(store.GetCompletionCount("101"), 0);
  EXPECT_EQ(store.GetCompletionCount("no such"), 0);
  // An unknown id reads as 0, and setting it starts a count at 1 without a row made beforehand.
  store.SetCompletionCount("no such");
  EXPECT_EQ(store.GetCompletionCount("no such"), 1);
  EXPECT_TRUE(store.IsFirstEnterGame());
  store.FixbugCode();
  EXPECT_EQ(store.GetCompletionCount("12"), 0) << "a player without a first login counts as starting now";
}

TEST(WeakGuideHelper, MapsFourGoodsToTheirEventsAndBack) {
  const WeakGuideHelper helper;
  // The two directions are separate: goods 15014 lead to event 1016 and event 1011 to goods 13301.
  // An id handed to the wrong direction, or one not in the map, gives -1.
  EXPECT_EQ(helper.GetGuideID(15014), 1016);
  EXPECT_EQ(helper.GetGuideID(1016), -1);
  EXPECT_EQ(helper.GetGoodsID(1011), 13301);
  EXPECT_EQ(helper.GetGoodsID(13301), -1);
  EXPECT_EQ(helper.GetGoodsID(1030), -1);
}

}  // namespace
}  // namespace fern
