#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"

#include "core/game_server.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/tables.h"
#include "tests/support/views.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"

namespace fern {
namespace {

constexpr int kGroup = 2;

// A guide's step may point at the unlock button of the cloud group 2: the guide's tap button stands over it, and a tap
// there goes on to the plot's own button.
TEST(CloudGroupGuide, AStepPointsAtTheCloudGroupsUnlockButtonAndPassesTheTapOn) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
  const Ref<platform::Node> unlock = plots.magic_btn_unlock(kGroup);
  ASSERT_TRUE(unlock) << "the cloud group 2 has its widget from the start";
  // The step's NextID is -1, so the guide is over after a single tap.
  SetRows("table_tutorial_steps", "id,NextID,ContentType,IsButton,CustomFunction\n95001,-1,1,4,1\n");
  SetRows("table_tutorial_triggers",
          "id,FirstStepId,RelateId,Trigger,Param1,TriggerScene,TriggerCount,CDTime,SaveImmediately\n"
          "9501,95001,-1,19,500,16,1,0,0\n");
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  guide.Init();
  guide.ToTutorialScene(TriggerScene::HEROIC_INSTANCE, -1);
  Object listener;
  Subscriptions ends;
  std::vector<bool> ended;
  // Listening starts before the trigger is sent, so an end that came too early would be recorded
  // as well.
  ends.Add(MSG_TUTORIAL_END,
           {&listener, [&](bool success, std::string, TutorialTriggerKind, int, int) { ended.push_back(success); }});
  // 19 and 500 repeat the Trigger and Param1 of row 9501, whose FirstStepId 95001 names the step
  // set above; change them together.
  Notify(MSG_TUTORIAL_TRIGGER, static_cast<TutorialTriggerKind>(19), 500, 0);
  game.Wait(1);
  ASSERT_TRUE(guide.InTutorial()) << "the step found the button";
  const Ref<platform::Node> fake = game.Find("UITutorialView/Panel/ClickAreaPanel/FakeBtn");
  ASSERT_TRUE(fake && fake->ActiveInHierarchy());
  game.Tap("UITutorialView/Panel/ClickAreaPanel/FakeBtn");
  game.Wait(1);
  EXPECT_FALSE(guide.InTutorial());
  // Comparing the whole list also fails on a second end message, or on one that reports false.
  EXPECT_EQ(ended, std::vector<bool>{true}) << "its one step is done, and the guide ends well";
}

}  // namespace
}  // namespace fern
