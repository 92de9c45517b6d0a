#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_tables.h"
#include "outpost/views/ui_levelcondition_and_outpost_task_view.h"
#include "persistence/player.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/outpost/outpost_journey.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using namespace GameConstants;

int PlanStars(int plan) {
  const UIOutpostTabData plans;
  return plans.GetData(plan / 100, plan)->unlockStars;
}

constexpr char kPage[] = "UISelectionLevelView/Panel/BG/Middle/OutPost_View_0/Viewport/Content/Btns/Item_0/LevelBtns";
constexpr char kTip[] = "UILittleTipsView/Panel/TipsContent_0";
constexpr char kChooser[] = "UILittleTipsView/Panel/TipsContent_4/Panel/Content";

// A locked level's lock says which level to clear first; once that one is cleared, it says how many stars the outpost
// needs, and its button leads to the outpost's tasks, whose choose-a-level button offers the plan's levels and opens
// the start screen of one.
TEST(LevelTipsInPlay, ALockedLevelSaysWhyAndTheTasksOfferTheirLevels) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1);

  // The third level of the first outpost waits for the second.
  game.Tap(std::string(kPage) + "/levelBtn_2/NormalLevelBtn/img_quan");
  game.WaitUntil("the level's tip", [] { return IsOpen(UIDefine::UILittleTipsView); });
  EXPECT_TRUE(game.Find(std::string(kTip) + "/Type_1")->ActiveSelf());
  EXPECT_FALSE(game.Find(std::string(kTip) + "/Type_2")->ActiveSelf());
  EXPECT_EQ(TextAt(game, std::string(kTip) + "/Type_1/text_Desc"), Localize("tips关卡未解锁", Localize("关卡名201")));
  game.TapAt({100, 100});  // away from the tip
  game.WaitUntil("the tip closed", [] { return !IsOpen(UIDefine::UILittleTipsView); });

  // Once that level is cleared, only the outpost's progress holds it: the tip names the stars of the current plan.
  LevelControl& levels = *GameServer::GetInstance().player->levelControl;
  levels.RecordPass(100, 3, 100, 30);  // which opens the second
  levels.RecordPass(201, 3, 100, 30);
  ASSERT_EQ(levels.GetLevelPassCount(201), 1);
  ASSERT_TRUE(levels.UnlockLogic().IsLevelUnlocked(201));
  game.Tap(std::string(kPage) + "/levelBtn_2/NormalLevelBtn/img_quan");
  game.WaitUntil("the level's tip", [] { return IsOpen(UIDefine::UILittleTipsView); });
  EXPECT_FALSE(game.Find(std::string(kTip) + "/Type_1")->ActiveSelf());
  EXPECT_EQ(TextAt(game, std::string(kTip) + "/Type_2/text_Desc"), Localize("tips营地进度未解锁", PlanStars(101)));
  EXPECT_EQ(Localize("tips营地进度未解锁", 1).find("1 stars"), std::string::npos) << "one star reads as one";
  game.Tap(std::string(kTip) + "/Type_2/btn_Check");
  game.WaitUntil("the outpost's tasks", [] { return IsOpen(UIDefine::UIOutpostTaskMsgView); });
  EXPECT_FALSE(IsOpen(UIDefine::UILittleTipsView));
  game.Wait(1);

  game.Tap("UIOutpostTaskMsgView/Panel/img_Bg/Content/OutpostItem0/btn_SelectionLevel");
  game.WaitUntil("the level chooser", [] { return IsOpen(UIDefine::UILittleTipsView); });
  EXPECT_EQ(TextAt(game, std::string(kChooser) + "/levelBtn_0/levelName"), Localize("关卡名100"));
  EXPECT_EQ(TextAt(game, std::string(kChooser) + "/levelBtn_1/levelName"), Localize("关卡名201"));
  EXPECT_FALSE(game.Find(std::string(kChooser) + "/levelBtn_2")->ActiveSelf()) << "the task names two levels";
  game.Tap(std::string(kChooser) + "/levelBtn_1");
  game.WaitUntil("the level's start screen", [] { return IsOpen(UIDefine::UILevelMsgView); });
  EXPECT_FALSE(IsOpen(UIDefine::UILittleTipsView));
  EXPECT_TRUE(isFromOutpostTaskMsgView);

  // The tasks' window, which a tap beside it puts away, has a close button that does the same.
  UIManager::GetInstance().Close(UIDefine::UILevelMsgView);
  game.WaitUntil("the start screen closed", [] { return !IsOpen(UIDefine::UILevelMsgView); });
  game.Wait(1);
  ASSERT_TRUE(IsOpen(UIDefine::UIOutpostTaskMsgView));
  game.Tap("UIOutpostTaskMsgView/Panel/img_Bg/btn_Close");
  game.WaitUntil("the tasks' window closed", [] { return !IsOpen(UIDefine::UIOutpostTaskMsgView); });
}

// The tasks' level chooser opens above its button, but where there it would lie over the window's own close, as on the
// small windows, or run past the screen's top, it opens below, whole on the screen. It lies inside the window's frame,
// its tail still pointing at the button.
TEST(LevelTipsInPlay, TheTasksLevelChooserLeavesTheWindowsCloseClear) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1);
  const int outpost = PlayerHelper::outpost()->GetOutpostId(100);
  UIManager::GetInstance().Open(UIDefine::UIOutpostTaskMsgView, Make<UILevelModel>(outpost));
  game.WaitUntil("the outpost's tasks", [] { return IsOpen(UIDefine::UIOutpostTaskMsgView); });
  for (const auto& [width, height] : {std::pair{1024, 640}, {1024, 768}, {1440, 1080}, {1920, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    game.Tap("UIOutpostTaskMsgView/Panel/img_Bg/Content/OutpostItem0/btn_SelectionLevel");
    game.WaitUntil("the level chooser", [] { return IsOpen(UIDefine::UILittleTipsView); });
    game.Wait(0.3f);
    const Rect chooser = ClearOfViews::OnScreen(*game.Find("UILittleTipsView/Panel/TipsContent_4/Panel"));
    const Rect close = ClearOfViews::OnScreen(*game.Find("UIOutpostTaskMsgView/Panel/img_Bg/btn_Close"));
    const Rect button =
        ClearOfViews::OnScreen(*game.Find("UIOutpostTaskMsgView/Panel/img_Bg/Content/OutpostItem0/btn_SelectionLevel"));
    const Vec2 screen = platform::Screen::Size();
    EXPECT_FALSE(chooser.Overlaps(close)) << width << "x" << height;
    EXPECT_FALSE(chooser.Overlaps(button)) << width << "x" << height << ": the chooser covers its own button";
    EXPECT_TRUE(chooser.y >= 0 && chooser.Max().y <= screen.y) << width << "x" << height;
    const Rect frame = ClearOfViews::OnScreen(*game.Find("UIOutpostTaskMsgView/Panel/img_Bg"));
    EXPECT_GE(chooser.x, frame.x) << width << "x" << height << ": the chooser runs past the window's left edge";
    EXPECT_LE(chooser.Max().x, frame.Max().x) << width << "x" << height << ": the chooser runs past the window's right";
    const Rect tail = ClearOfViews::OnScreen(*game.Find("UILittleTipsView/Panel/TipsContent_4/Panel/Tail"));
    EXPECT_TRUE(tail.Center().x > button.x && tail.Center().x < button.Max().x)
        << width << "x" << height << ": the tail at " << tail.x << ".." << tail.Max().x << ", the button at "
        << button.x << ".." << button.Max().x;
    UIManager::GetInstance().Close(UIDefine::UILittleTipsView);
    game.WaitUntil("the chooser closed", [] { return !IsOpen(UIDefine::UILittleTipsView); });
  }
}

// The level-condition popup (which no screen opens) shows the level's goal and nothing else: its tasks' tab is neither
// filled nor chosen on opening, not even for a player who came from an outpost task, and its tab takes no taps.
// Only its own tab choice switches to the tasks' tab.
TEST(LevelConditionPopup, ShowsTheGoalAndLeavesTheTasksTabAsTheTemplateHasIt) {
  Playtest game;
  game.Start();
  game.Wait(1);
  constexpr char kView[] = "UILevelconditionAndOutpostTaskView";
  const auto shown = [&](std::string_view part) { return game.Find(Format("{0}/{1}", kView, part))->ActiveSelf(); };
  UIManager::GetInstance().Open(UIDefine::UILevelconditionAndOutpostTaskView, Make<UILevelModel>(201));
  game.Wait(1);
  EXPECT_TRUE(shown("LevelCondition"));
  EXPECT_FALSE(shown("OutpostTask"));
  EXPECT_EQ(TextAt(game, std::string(kView) + "/LevelCondition/text_num"), "0/1");
  EXPECT_EQ(TextAt(game, std::string(kView) + "/LevelCondition/text_Title"),
            Localize(TableRow("table_level", 201).Text("CompletedConditionTitleKey")));

  EXPECT_FALSE(game.Find(std::string(kView) + "/BtnsGroup/btn_OutpostTask")->GetComponent<platform::Button>())
      << "the tab takes no taps";
  EXPECT_NE(TextAt(game, std::string(kView) + "/OutpostItem0/text_taskName"), Localize("营地任务4011"));
  game.Tap(std::string(kView) + "/Frame/btn_Close");
  game.WaitUntil("the popup closed", [] { return !IsOpen(UIDefine::UILevelconditionAndOutpostTaskView); });

  isFromOutpostTaskMsgView = true;
  UIManager::GetInstance().Open(UIDefine::UILevelconditionAndOutpostTaskView, Make<UILevelModel>(201));
  game.Wait(1);
  EXPECT_FALSE(shown("OutpostTask"));
  UIManager::GetInstance()
      .GetPanelView<UILevelconditionAndOutpostTaskView>(UIDefine::UILevelconditionAndOutpostTaskView)
      ->SetDefault();
  EXPECT_TRUE(shown("OutpostTask"));
  EXPECT_FALSE(shown("LevelCondition"));
  EXPECT_TRUE(shown("BtnsGroup/btn_LevelCondition"));
  EXPECT_FALSE(shown("BtnsGroup/btn_OutpostTask"));
}

}  // namespace
}  // namespace fern
