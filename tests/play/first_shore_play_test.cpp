#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ads_analytics/obtain_path.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "core/score/score_system.h"
#include "core/score/score_system_control.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

// The front shore, which opens with a tap at home level 2.
constexpr int kFrontShore = 1;

// At home level 2 the front shore's sign turns into its unlock button. On the narrowest screen, 4:3, a new player sees
// it where the island first shows and taps it there, and the tap opens the shore: no button of the heads-up display
// lies over the sign to take it.
// Home level 2, reached as the player's score would reach it, with what it shows put away by taps.
void ReachHomeLevelTwo(Playtest& game) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, home.GetTargetLevelMinScore(2), MonitorOperation::Plus,
                              BI::ObtainPath::GM);
  game.Wait(3);
  // The level's popup, its new recipe, the newbie chain's icon that flies to its button and the card of the shore task
  // that the level brings, each put away by a tap as it comes.
  for (int round = 0; round < 6; ++round) {
    for (const std::string tap :
         {"UILevelUpView/Panel", "UINewRecipeView/BG", "UISystemOpenIconFlyView/BG", "UINewHomeCreateTaskView/BG"}) {
      if (UIManager::GetInstance().PanelIsOpen(tap.substr(0, tap.find('/')))) {
        game.Tap(tap);
        break;
      }
    }
    game.Wait(2);
  }
  ASSERT_FALSE(UIManager::GetInstance().PanelIsOpen("UINewHomeCreateTaskView")) << "the shore task's card";
}

GroupLogic& Plots() { return *GameServer::GetInstance().mapProxy->Logic().groupLogic; }

TEST(FirstShoreInPlay, ItsSignIsTappedWhereItStandsOnANarrowScreen) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.Start();
  game.Wait(2);
  ReachHomeLevelTwo(game);
  ASSERT_EQ(HomeLevel(), 2);

  GroupLogic& plots = Plots();
  const Ptr<HUDUnlockPlot> sign = plots.hud->GetHud(kFrontShore);
  ASSERT_TRUE(sign);
  ASSERT_EQ(sign->State(), UnlockPlotState::UNLOCK_BUTTON);
  const Ref<platform::Node> button = sign->HudObject()->Find("UnlockPlot");
  ASSERT_TRUE(button && button->ActiveInHierarchy());
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(button->Position()));
  const Vec2 screen = platform::Screen::Size();
  ASSERT_TRUE(point.x > 0 && point.y > 0 && point.x < screen.x && point.y < screen.y) << "on the first screen";

  game.TapAt(point);
  game.Wait(3);
  EXPECT_TRUE(plots.IsUnlocked(kFrontShore)) << "a button over the sign took the tap";
}

// The shore that the player opened stays open: killed a moment after the clouds have gone, long before the next
// auto-save, the game comes back with the shore open.
TEST(FirstShoreInPlay, AShoreOpenedJustBeforeAKillIsOpenAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Wait(2);
    ReachHomeLevelTwo(game);
    ASSERT_EQ(HomeLevel(), 2);
    const Ptr<HUDUnlockPlot> sign = Plots().hud->GetHud(kFrontShore);
    ASSERT_TRUE(sign);
    const Ref<platform::Node> button = sign->HudObject()->Find("UnlockPlot");
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(button->Position())));
    game.WaitUntil("the shore open", [] { return Plots().IsUnlocked(kFrontShore); }, 10);
    game.Wait(1);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Wait(1);
    EXPECT_TRUE(Plots().IsUnlocked(kFrontShore));
  });
}

// A task's Go to a shore, before any shore can open, frames the clouds where its button will stand and says from which
// home level it does; once the level has come it only frames the button.
TEST(FirstShoreInPlay, AGoToAShoreBeforeItsLevelSaysWhenOneOpens) {
  Playtest game;
  game.Start();
  game.Wait(2);
  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  int answers = 0;
  const auto go = [&] {
    Notify(MSG_FOCUS_GUIDE, 4, int64_t{-1}, std::string("-1"),
           Action<bool>{&listener, [&answers](bool found) { answers += found ? 1 : 0; }});
    game.Wait(0.5f);
  };
  go();
  EXPECT_EQ(answers, 1) << "the clouds of the first shore are framed";
  EXPECT_EQ(toasts, std::vector<std::string>{Localize("任务前往海岸未到等级飘字", 2)});

  ReachHomeLevelTwo(game);
  toasts.clear();
  go();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(toasts.empty()) << "the button stands there now";
}

}  // namespace
}  // namespace fern
