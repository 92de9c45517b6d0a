#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_logic.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kScoreBall = 601;
constexpr int kFlyingBall = 602;
constexpr int kGroupBall = 603;

Ptr<PurpleBallSpriteData> PutBall(MapGame& game, int id, Cell at, int gold, bool used = false) {
  const Ptr<PurpleBallSpriteData> ball = Make<PurpleBallSpriteData>();
  ball->SetDataValue(id, GlobalGrid::ConvertCellToWorld(at), true);
  ball->ItemType = GAMEOBJECT_FIGURE_GOLD;
  ball->ProductCount = gold;
  ball->Used = used;
  Notify(MSG_CREATE_SPRITE, ball, nullptr);
  game.Wait(1);
  return ball;
}

// Without an ice plot to fly to, the flying ball gives its reward where it floats.
class PurpleBallTap : public testing::TestWithParam<int> {};

TEST_P(PurpleBallTap, GivesTheRewardOnceAndTheBallGoes) {
  MapGame game;
  ErrorLog errors;
  const int gold = game.Coins(GAMEOBJECT_FIGURE_GOLD);
  const Ptr<PurpleBallSpriteData> ball = PutBall(game, GetParam(), {0, 1}, 7);
  ASSERT_EQ(game.CountOf(GetParam()), 1);
  game.Tap(Cell(0, 1));
  game.Tap(Cell(0, 1));
  game.Settle();
  EXPECT_TRUE(ball->Used);
  EXPECT_EQ(game.CountOf(GetParam()), 0);
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_GOLD), gold + 7);
  EXPECT_EQ(errors.text, "");
}

INSTANTIATE_TEST_SUITE_P(PurpleBallInPlay, PurpleBallTap, testing::Values(kScoreBall, kFlyingBall));

TEST(PurpleBallInPlay, AUsedBallFromTheSaveIsRemovedWithoutGivingAgain) {
  MapGame game;
  const int gold = game.Coins(GAMEOBJECT_FIGURE_GOLD);
  PutBall(game, kScoreBall, {0, 1}, 7, true);
  game.Settle();
  EXPECT_EQ(game.CountOf(kScoreBall), 0);
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_GOLD), gold);
}

TEST(PurpleBallInPlay, APlotBallStaysUnusedWhileNoPlotWaitsForAPetStick) {
  MapGame game;
  const Ptr<PurpleBallSpriteData> ball = PutBall(game, kGroupBall, {0, 1}, 0);
  game.Tap(Cell(0, 1));
  game.Settle();
  EXPECT_FALSE(ball->Used);
  EXPECT_EQ(game.CountOf(kGroupBall), 1);
}

// The new homeland's north shore waits for a pet stick here. The ball flies there at a fixed step a frame, longer than
// the distance at which it counts as arrived, and still arrives.
TEST(PurpleBallInPlay, APlotBallFliesToThePlotThatWaitsForAPetStickAndOpensIt) {
  const std::filesystem::path overlay = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(overlay / "tables/table_level_cloudgroup/level9998.csv",
                         "id,GroupLeveID,GroupID,GroupType,Unlock1,UnlockNum1,CenterX,CenterY,Order\n"
                         "999801,9998,1,1,10,1,-4.9,2.2,1\n"
                         "999802,9998,2,2,2,1,2.0,3.2,2\n");
  Playtest game({.content = overlay, .offline = true});
  game.Start();
  const GroupLogic& groups = *GameServer::GetInstance().mapProxy->Logic().groupLogic;
  ASSERT_TRUE(groups.GetPetStickGroupPosition());
  const Ptr<PurpleBallSpriteData> ball = Make<PurpleBallSpriteData>();
  ball->SetDataValue(kGroupBall, GlobalGrid::ConvertCellToWorld({0, 0}), true);
  Notify(MSG_CREATE_SPRITE, ball, nullptr);
  game.Wait(1);
  // This map has no shore 10, which counts as open, so the request for a rating comes at once: "Not now".
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIFiveStarView)) {
    game.Tap("UIFiveStarView/btn_Cancle");
    game.Wait(1);
  }
  ASSERT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIFiveStarView));
  const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGroupBall).front();
  // A slow frame as it sets off makes every step long.
  platform::Clock::SetTimeScale(3);
  sprite->OnClick();
  game.Frames(2);
  platform::Clock::SetTimeScale(1);
  game.Wait(3);
  EXPECT_TRUE(ball->Used);
  EXPECT_TRUE(groups.IsUnlocked(1));
  EXPECT_TRUE(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGroupBall).empty());
}

}  // namespace
}  // namespace fern
