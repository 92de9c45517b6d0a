#include <gtest/gtest.h>

#include "ai/energy/physical_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "progression/views/ui_level_view.h"
#include "ranking/level_activity_control.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kDaisyDell = 201;     // two daisies from six sprigs, stars by time
constexpr int kTulipTerrace = 202;  // a tulip, for two energy
// Daisy Dell's row of six sprigs, from its first to its last. The last one dropped two cells along merges them all.
constexpr Cell kFirstSprig{-2, 2};
constexpr Cell kLastSprig{3, 2};

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

LevelActivityControl& Runs() { return *GameServer::GetInstance().player->levelActivityControl; }

int Energy() { return GameServer::GetInstance().player->physical->Physical(); }

std::string TextAt(Playtest& game, std::string_view path) {
  return std::string(game.Find(path)->GetComponent<platform::Text>()->GetText());
}

// The way in that the outposts' level list will take: its button opens the level's popup, whose begin button the
// player taps.
void Enter(Playtest& game, int levelId) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(levelId));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
}

void WaitForHome(Playtest& game) {
  game.WaitUntil("the new homeland is back", [] {
    return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE && IsOpen(UIDefine::UIHeroInstanceView);
  });
}

// A new player enters the first level from its popup, merges the row of sprigs into two daisies by a drag, and sees
// the level won with its stars; the screen's tap leads home, and the stars and the best time outlive a restart.
TEST(LevelsInPlay, AWonLevelShowsItsStarsGoesHomeAndKeepsThemAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    Enter(game, kDaisyDell);
    EXPECT_EQ(TextAt(game, "UILevelView/LeftUp/text_Num"), "0");
    EXPECT_EQ(TextAt(game, "UILevelView/UpMiddle/text_CompeletedNum"), "0");
    EXPECT_EQ(TextAt(game, "UILevelView/UpMiddle/text_TargetNum"), "/2");
    EXPECT_TRUE(Runs().LevelActivityLevelIsOnGoing(kDaisyDell));

    game.Drag(kLastSprig, kFirstSprig + Cell(2, 0));
    game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
    EXPECT_EQ(UIManager::GetInstance()
                  .GetPanelView(UIDefine::UILevelView)
                  ->Get<platform::Text>("Panel/UpMiddle/img_Bg/text_CompeletedNum")
                  ->GetText(),
              "2");
    EXPECT_FALSE(IsOpen(UIDefine::UILevelView)) << "the complete screen hides the level's own";
    game.Wait(3);
    for (int star = 0; star < 3; ++star) {
      EXPECT_TRUE(game.Find(Format("UILevelCompleteView/Star_{0}/On", star))->ActiveInHierarchy()) << star;
    }
    EXPECT_EQ(Runs().GetLevelTotalStarNum(kDaisyDell), 3) << "won well inside two minutes";
    EXPECT_GT(Runs().GetMinUseTime(kDaisyDell), 0);
    EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kDaisyDell)) << "the win ends the run";
    game.Tap("UILevelCompleteView/Panel");
    WaitForHome(game);
  });

  Playtest game(options);
  game.Start();
  EXPECT_EQ(Runs().GetLevelTotalStarNum(kDaisyDell), 3);
  EXPECT_TRUE(Runs().LevelActivityLevelIsCompleted(kDaisyDell));
  EXPECT_GT(Runs().GetMinUseTime(kDaisyDell), 0);
}

// Leaving by the exit dialog keeps the run: going in again costs nothing and carries on with its score and time.
// Starting over throws it away, and the next visit costs energy again.
TEST(LevelsInPlay, LeavingKeepsTheRunAndStartingOverThrowsItAway) {
  Playtest game;
  game.Start();
  const int energy = Energy();
  Enter(game, kTulipTerrace);
  EXPECT_EQ(Energy(), energy - 2);
  // No way leads from a level straight into another: asking for one leaves the player where they are, not stranded
  // under the cut scene.
  Notify(MSG_GAME_LEVELTOLEVEL, kDaisyDell);
  game.Wait(2);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL);
  EXPECT_TRUE(IsOpen(UIDefine::UILevelView));
  // Three sprigs make a daisy, which scores.
  game.Drag({0, -1}, {-2, -1});
  game.Wait(3);
  const std::string score = TextAt(game, "UILevelView/LeftUp/text_Num");
  EXPECT_NE(score, "0");
  const float used = Runs().GetLevelCurrUseTime(kTulipTerrace);
  EXPECT_GT(used, 3);

  game.Tap("UILevelView/LeftUp/btn_Close");
  game.Wait(1);
  ASSERT_TRUE(IsOpen(UIDefine::UIExitLevelView));
  const float paused = Runs().GetLevelCurrUseTime(kTulipTerrace);
  EXPECT_LT(paused, used + 0.5f);
  game.Wait(2);
  EXPECT_EQ(Runs().GetLevelCurrUseTime(kTulipTerrace), paused) << "the dialog pauses the clock";
  game.Tap("UIExitLevelView/btn_Exit");
  WaitForHome(game);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  EXPECT_FALSE(game.Find("UILevelMsgView/btn_Begin/Cost")->ActiveInHierarchy());
  EXPECT_EQ(TextAt(game, "UILevelMsgView/btn_Begin/text_Begin"), "Continue");
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open again", [] { return IsOpen(UIDefine::UILevelView); });
  game.Wait(2);
  EXPECT_EQ(Energy(), energy - 2) << "a level under way costs nothing";
  EXPECT_EQ(TextAt(game, "UILevelView/LeftUp/text_Num"), score);
  EXPECT_GT(Runs().GetLevelCurrUseTime(kTulipTerrace), paused + 1) << "the clock goes on from where it stopped";

  game.Tap("UILevelView/LeftUp/btn_Close");
  game.Wait(1);
  game.Tap("UIExitLevelView/btn_Replay");
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/btn_Reset");
  WaitForHome(game);
  EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kTulipTerrace));
  EXPECT_EQ(GameServer::GetInstance().player->levelControl->GetLevelOnGoingScoreNum(kTulipTerrace), 0);
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  EXPECT_TRUE(game.Find("UILevelMsgView/btn_Begin/Cost")->ActiveInHierarchy());
}

}  // namespace
}  // namespace fern
