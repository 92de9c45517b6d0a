/*
 * Runs the whole game under a scripted playtest and checks how its core systems answer events:
 * registration and trust in the clock, time away, the cutscene panel and rewards for levels. A
 * shared fixture brings the game to the heroic instance or the preparatory state before a test
 * body starts. The tests then act through messages, the platform's focus or the live server
 * objects, and read the outcome from lists that listeners fill or from the objects themselves.
 */
#include <gmock/gmock.h>

#include "account/user.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_score_proxy.h"
#include "platform/app/application.h"
#include "playtest/playtest.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunningGame : public testing::Test, public Object {
 protected:
  RunningGame() {
    // Listening starts before the first frame is run here, so values sent on the way to the
    // playing state are kept too.
    AddEventListener(MSG_BI_EVENT_GRAY, {this, [this](bool member) { gray.push_back(member); }});
    User::SetPlatformType(User::ePlatformType::STANDALONE);
    game.Frames();
    // Only the presence of the state matters: an empty lookup makes the run stop at the
    // preparatory state instead.
    const bool hasMap{GameControl::Self()->GameStateMachine().GetState(GameConstants::GAME_STATE_HEROIC_INSTANCE)};
    game.RunToState(hasMap ? GameConstants::GAME_STATE_HEROIC_INSTANCE : GameConstants::GAME_STATE_PREPARATORY);
  }

  std::vector<bool> gray;
  Playtest game;
};

TEST_F(RunningGame, RegistersThePlayerAndTrustsTheClockWhileItHasTheFocus) {
  game.Wait(1);
  EXPECT_THAT(gray, ElementsAre(false, true));
  Realtime& realtime = *GameServer::GetInstance().realtime;
  EXPECT_TRUE(realtime.Valid());
  platform::Application::SetFocused(false);
  EXPECT_FALSE(realtime.Valid());
  platform::Application::SetFocused(true);
  game.Wait(1);
  EXPECT_TRUE(realtime.Valid());
}

TEST_F(RunningGame, TellsHowLongItWasAway) {
  std::vector<int64_t> absences;
  AddEventListener(MSG_SYSTEM_PAUSE, {this, [&](bool pause, int64_t away) {
                                        // Only resumes are kept; the message that opens a pause is
                                        // passed over.
                                        if (!pause) absences.push_back(away);
                                      }});
  // Ninety seconds arrive as 90'000, so the value is in milliseconds. The five seconds away with
  // the flag set must add no second entry.
  game.Away(90);
  GameConstants::DEBUG_MODEL_UNPROTECTED = true;
  game.Away(5);
  EXPECT_THAT(absences, ElementsAre(90'000));
}

TEST_F(RunningGame, OneCloseLiftsTheCutsceneHoweverOftenItWasRaised) {
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UICutsceneView));
  Notify(MSG_UI_CLOSE_CUT_SCENE_VIEW);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UICutsceneView));
}

TEST_F(RunningGame, ALeapOfLevelsIsOfferedUntilItHasBeenRewarded) {
  const Player& player = *GameServer::GetInstance().player;
  ScoreSystem_HeroicInstance& levels = *player.scoreSystem->scoreSystem_HeroicInstance;
  std::vector<int> caps;
  AddEventListener(MSG_HEROIC_INSTANCE_PHYSICAL_UPPER_LIMIT, {this, [&](int cap, int) { caps.push_back(cap); }});
  const auto capOf = [&](int level) { return levels.GetTableDataByLevel(level)->physical; };
  levels.Check();
  EXPECT_THAT(caps, IsEmpty());

  // The lowest score of level 4 leaps over levels 2 and 3, and the coin operation alone must offer
  // all three in order, with no call to Check.
  player.coin->OperationCoin(GameConstants::GAMEOBJECT_FIGURE_HEROIC_SCORE, levels.GetTargetLevelMinScore(4),
                             MonitorOperation::Plus, BI::ObtainPath::GM);
  EXPECT_THAT(std::exchange(caps, {}), ElementsAre(capOf(2), capOf(3), capOf(4)));

  // Once level 3 is rewarded, Check offers level 4 alone, so level 2 counts as settled as well.
  player.playerScoreProxy->SendLevelUpReward(GameConstants::HeroicInstanceLevelID, 3);
  levels.Check();
  EXPECT_THAT(caps, ElementsAre(capOf(4)));
}

}  // namespace
}  // namespace fern
