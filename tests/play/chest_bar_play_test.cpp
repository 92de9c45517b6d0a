#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "progression/epitaph_proxy.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;
using Statu = TreasureBoxStatu;

constexpr int kCrate = 20902;    // 900 s, 120 s a diamond
constexpr int kGiftBox = 20903;  // 3600 s, 120 s a diamond
constexpr char kBar[] = "UIEpitaphBarView/Panel/EpitaphView/EpitaphViews";

EpitaphProxy& Chests() { return *GameServer::GetInstance().player->epitaph; }

std::string Panel(int slot, const std::string& button) {
  const std::string buttons = "UIEpitaphView/Panel/Down/EpitaphItem_" + std::to_string(slot) + "/img_Bg/ItemBtns/";
  if (button == "unlock") return buttons + "Three/btn_UnLocked";
  if (button == "take") return buttons + "Two/btn_Receive";
  return buttons + "One/btn_Receive";
}

bool Shown(Playtest& game, const std::string& path) { return game.Find(path)->ActiveInHierarchy(); }

void OpenTheChestScreen(Playtest& game) {
  game.WaitUntil("the chest bar", [] { return IsOpen(UIDefine::UIEpitaphBarView); });
  // On a second visit the way in taps the star bubble over the outpost's keeper.
  if (IsOpen(UIDefine::UIOutpostStarsProgressView)) {
    game.Tap("UIOutpostStarsProgressView/Panel/Down/Bg/btn_OK");
    game.WaitUntil("the stars closed", [] { return !IsOpen(UIDefine::UIOutpostStarsProgressView); });
  }
  game.Tap(kBar);
  game.WaitUntil("the chest screen", [] { return IsOpen(UIDefine::UIEpitaphView); });
  game.Wait(0.5f);
}

// Two chests won wait in the slots; the outpost's chest bar opens the chest screen, where the crate starts its unlock
// and the gift box must wait for diamonds meanwhile. The unlock runs on through a restart and a day away; the first
// frame of the bar notices its end, the crate is taken once and reaches the homeland's mailbox, and the gift box's
// unlock is then bought out for its price in diamonds, once.
TEST(ChestBarInPlay, AChestUnlocksOverTimeOrForDiamondsAndIsHandedOverOnceAcrossARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .console = true};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    ASSERT_TRUE(
        Chests().JudgeEpitaphHaveEmpty(Make<TreasureBoxData>(kCrate, 900, 120, "", "sound_reward_button", 600)));
    ASSERT_TRUE(Chests().JudgeEpitaphHaveEmpty(Make<TreasureBoxData>(kGiftBox, 3600, 120, "", "", 1800)));
    OpenTheFirstOutpost(game);
    OpenTheChestScreen(game);
    EXPECT_TRUE(Shown(game, Panel(0, "unlock")));
    EXPECT_FALSE(Shown(game, Panel(0, "pay")));
    game.Tap(Panel(0, "unlock"));
    game.Frames(2);
    EXPECT_EQ(Chests().Datas()[0]->statu, Statu::Unlocking);
    EXPECT_EQ(Chests().Datas()[1]->statu, Statu::ReceivedByDimond) << "one chest unlocks at a time";
    EXPECT_FALSE(Shown(game, Panel(0, "unlock")));
    EXPECT_TRUE(Shown(game, Panel(1, "pay"))) << "the waiting chest is offered for diamonds only";
    EXPECT_FALSE(Shown(game, Panel(1, "unlock")));
    game.Tap("UIEpitaphView/Panel/Frame/btn_Close");
    game.Wait(1);
    EXPECT_TRUE(Shown(game, "UIEpitaphBarView/Panel/EpitaphView/Epitaphicon")) << "the bar counts down";
  });

  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Chests().Datas()[0]->statu, Statu::Unlocking) << "no bar has seen the end yet";
    game.Away(24 * 3600);
    OpenTheFirstOutpost(game);
    EXPECT_EQ(Chests().Datas()[0]->statu, Statu::CanReceive) << "noticed by the bar's first frame";
    EXPECT_EQ(Chests().Datas()[1]->statu, Statu::Locked) << "free to start its own unlock";
    EXPECT_TRUE(TakeTheMail(HomeLandLevelID).empty());
    OpenTheChestScreen(game);
    game.Tap(Panel(0, "take"));
    game.Frames(2);
    EXPECT_FALSE(Shown(game, Panel(0, "take"))) << "a second tap finds nothing to take";
    EXPECT_EQ(Chests().Datas()[0]->BoxId, 0);
    const std::vector<int> mailed = TakeTheMail(HomeLandLevelID);
    EXPECT_EQ(std::ranges::count(mailed, kCrate), 1);

    // The gift box: its unlock begun and bought out at once, 3600 s at 120 s a diamond.
    game.Tap(Panel(1, "unlock"));
    game.Frames(2);
    ASSERT_TRUE(Shown(game, Panel(1, "pay")));
    CoinProxy& coins = *GameServer::GetInstance().player->coin;
    coins.OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath::GM);
    const int diamonds = coins.Diamond();
    game.Tap(Panel(1, "pay"));
    game.WaitUntil("the purchase popup", [] { return IsOpen(UIDefine::UICommonPopUpView); });
    game.Wait(0.5f);
    game.Tap("UICommonPopUpView/BtnGroup/UIBuyButton");
    game.Frames(2);
    EXPECT_LE(coins.Diamond(), diamonds - 29);
    EXPECT_GE(coins.Diamond(), diamonds - 30);
    EXPECT_EQ(Chests().Datas()[1]->BoxId, 0);
    EXPECT_EQ(Chests().HasEmptyNum(), 3);
    EXPECT_EQ(std::ranges::count(TakeTheMail(HomeLandLevelID), kGiftBox), 1);
  });
}

// Killed straight after a chest was taken: the emptied slot and the parcel reached the disk together, so the next run
// finds the crate in the mailbox and no chest left to take.
TEST(ChestBarInPlay, AChestTakenJustBeforeAKillIsMailedOnceAndGoneFromItsSlot) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    const auto crate = Make<TreasureBoxData>(kCrate, 900, 120, "", "", 600);
    crate->statu = Statu::CanReceive;
    Chests().JudgeEpitaphHaveEmpty(crate);
    OpenTheFirstOutpost(game);
    OpenTheChestScreen(game);
    game.Tap(Panel(0, "take"));
    game.Frames(1);
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    EXPECT_EQ(Chests().HasEmptyNum(), 3);
    EXPECT_EQ(std::ranges::count(TakeTheMail(HomeLandLevelID), kCrate), 1);
  });
}

}  // namespace
}  // namespace fern
