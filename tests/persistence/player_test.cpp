/*
 * Checks the player's stores: coins with their cap and announcements, scores and level rewards,
 * stars, the profile and login days. Each coin test changes amounts through CoinHelper, which
 * answers whether the change was accepted, and listeners gather the resulting events as text in
 * the order they come. Reloading the player then shows what reached the archive. The coin tests
 * share one fixture, whose table rows set the opening amounts that their sums start from.
 */
#include "persistence/player.h"

#include <gmock/gmock.h>

#include <limits>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "pass/messages.h"
#include "persistence/loading/local_storage_helper.h"
#include "persistence/messages.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/general_game_proxy.h"
#include "persistence/player/player_score_proxy.h"
#include "persistence/player/star_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using enum CoinTypeEnum;

Player& Me() { return *GameServer::GetInstance().player; }
// The answer tells whether the gift was accepted, not whether it all reached the purse: gold over
// the cap still gives true.
bool Give(CoinTypeEnum type, int num, bool special = false) {
  return CoinHelper::OperationNumber(type, num, MonitorOperation::Plus, BI::ObtainPath::GM, special);
}
bool Take(CoinTypeEnum type, int num) {
  return CoinHelper::OperationNumber(type, num, MonitorOperation::Minus, BI::ObtainPath::GM);
}

// A player with 90 gold under a cap of 100.
class CoinProxyTest : public testing::Test, public Object {
 protected:
  CoinProxyTest() {
    LoadTables();
    // Row 102 is the gold cap, 103 the opening gold, 106 the opening diamonds and 108 the opening
    // Gold_Heroic. The rows have to stand before LoadPlayer, which makes the player from them.
    SetRows("table_baseconfig", "id,Parameter1\n102,100\n103,90\n106,50\n108,25");
    AddEventListener(MSG_COIN_MODIFY_VALUE,
                     {this, [this](int64_t type, int value) { heard.push_back(Format("{0}={1}", type, value)); }});
    AddEventListener(MSG_DROP_ITEM_EVENT, {this, [this](const DropEntityData& drop) {
                                             heard.push_back(Format("pile {0} of {1}", drop.tableId, drop.variable));
                                           }});
    LoadPlayer();
  }

  std::vector<std::string> heard;
};

TEST_F(CoinProxyTest, GoldOverTheCapIsDroppedUnlessItIsSpecial) {
  EXPECT_TRUE(Give(Gold, 30));
  EXPECT_TRUE(Give(Gold, 30, true));
  EXPECT_TRUE(Give(GoldMax, 500));
  // 90 + 30 passes the cap by 20, which becomes a pile announced before the gold. Special gold is
  // not held to the cap and is reported under the same 1000 with its own 30; 1006 is the cap, 100
  // + 500.
  EXPECT_THAT(heard, ElementsAre("pile 10101 of 20", "1000=100", "1000=30", "1006=600"));
  EXPECT_EQ(ReloadPlayer().coin->Gold_Totle(), 130);
}

TEST_F(CoinProxyTest, SpecialGoldIsSpentFirst) {
  Give(Gold, 10, true);
  EXPECT_TRUE(Take(Gold, 4));
  EXPECT_EQ(Me().coin->GoldSpecial(), 6);
  // The 6 special coins left go first and the other 20 come out of the 90, which leaves 70.
  EXPECT_TRUE(Take(Gold, 26));
  EXPECT_EQ(Me().coin->GoldSpecial(), 0);
  EXPECT_EQ(Me().coin->Gold(), 70);
}

TEST_F(CoinProxyTest, WhatCannotBeDoneChangesNothing) {
  EXPECT_FALSE(Take(Gold, 91));
  EXPECT_FALSE(Take(Diamond, 51));
  // A negative gift may not take the purse below zero, here 50 - 51, and a huge one may not
  // overflow it. Huge gold is refused whole instead of being dropped as a pile.
  EXPECT_FALSE(Give(Diamond, -51));
  EXPECT_FALSE(Give(Diamond, std::numeric_limits<int>::max()));
  EXPECT_FALSE(Give(Gold, std::numeric_limits<int>::max()));
  EXPECT_FALSE(Give(CoinTypeEnum(-1), 1));
  EXPECT_THROW(Give(CoinTypeEnum(7), 1), KeyError);
  // Adding nothing succeeds, yet it is not announced, so the list of events stays empty.
  EXPECT_TRUE(Give(Diamond, 0));
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(CoinProxyTest, ALoweredCapIsAppliedInTheFrameAfterThePassChanges) {
  Give(GoldMax, 50);
  Give(Gold, 40);
  // The cap goes from 100 to 150 and back while gold rises from 90 to 130, so 30 are now too many;
  // they stay until the frames run.
  Take(GoldMax, 50);
  heard.clear();
  Notify(MSG_PASS_BUY_VIP);
  Notify(MSG_PASS_CHECK_SUCCESS);
  EXPECT_EQ(Me().coin->Gold(), 130);
  platform::Application::Step();
  platform::Application::Step();
  // Two notices lead to one correction, and here the gold is announced before its pile. Only the
  // start of the 1007 entry is checked.
  EXPECT_THAT(heard, ElementsAre("1000=100", "pile 10101 of 30", "1006=100", testing::StartsWith("1007=")));
}

TEST_F(CoinProxyTest, AnArchiveFromBeforeTheNewHomelandIsStillAnArchive) {
  Take(Diamond, 8);
  StorageManager& storage = StorageManager::GetInstance();
  storage.GetNode("STORAGE_TABLE_COIN")->Item("dataDictInt.1013")->RemoveSelf();
  storage.SaveAll(false);

  // The summary is read before the player is loaded: it gives 0 for the missing coin, while the
  // load fills in the 25 of the table.
  const std::optional<ConflictData> summary = LocalStorageHelper::GetLocalData();
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->Diamond, 42);
  EXPECT_EQ(summary->Gold_Heroic, 0);
  EXPECT_EQ(LoadPlayer().coin->Gold_Heroic(), 25);
}

TEST_F(CoinProxyTest, ARiseOfTheHomeLevelIsAnnouncedOnceAndEarlierLevelsCountAsRewarded) {
  Me().scoreSystem->Release();
  std::vector<std::string> rises;
  AddEventListener(MSG_HEROIC_INSTANCE_LEVEL_CHANGED,
                   {this, [&](int before, int now) { rises.push_back(Format("{0}>{1}", before, now)); }});
  // One gift jumps from level 1 to the least score of level 3, which gives a single event with
  // both ends; the extra point stays inside level 3 and is silent.
  Give(Score_Heroic, Me().scoreSystem->scoreSystem_HeroicInstance->GetTargetLevelMinScore(3));
  Give(Score_Heroic, 1);
  EXPECT_THAT(rises, ElementsAre("1>3"));

  PlayerScoreProxy& rewards = *Me().playerScoreProxy;
  // The check marks the levels up to the present one, 3, for 9998 only. 9997 was not checked and
  // says no, whereas 9999 says yes without a check.
  rewards.CheckSendLevelUpAwardToWhichLevel(9998);
  EXPECT_TRUE(rewards.QuerySendRewardOrNot(9998, 3));
  EXPECT_FALSE(rewards.QuerySendRewardOrNot(9998, 4));
  EXPECT_FALSE(rewards.QuerySendRewardOrNot(9997, 2));
  EXPECT_TRUE(rewards.QuerySendRewardOrNot(9999, 50));
}

TEST(PlayerStores, StarsAndTheProfileSurviveARestart) {
  Player& player = LoadPlayer();
  EXPECT_TRUE(player.star->OperationCoin(3, MonitorOperation::Plus));
  // A refused change must leave the 3 stars alone, as the reload below confirms.
  EXPECT_FALSE(player.star->OperationCoin(4, MonitorOperation::Minus));
  const std::string name = player.userDataProxy->GetUserHomeName();
  EXPECT_THAT(name, testing::MatchesRegex("player_[0-9]{6}"));
  EXPECT_FALSE(player.userDataProxy->ExchangeUserHomeName(""));
  for (int icon : {900, 901, 900}) player.userDataProxy->AddNewUnlockHeadIconID(icon);
  EXPECT_TRUE(player.generalGameProxy->OpenHeroicInstance());

  Player& again = ReloadPlayer();
  EXPECT_EQ(again.star->Star(), 3);
  EXPECT_EQ(again.userDataProxy->GetUserHomeName(), name);
  EXPECT_THAT(again.userDataProxy->GetUnlockedHeadIconIDs(), ElementsAre(900, 901));
  EXPECT_FALSE(again.generalGameProxy->OpenHeroicInstance());
}

TEST(PlayerStores, EachUtcDateIsOneLoginDay) {
  GeneralGameProxy& general = *LoadPlayer().generalGameProxy;
  // Two logins on one date count once, and the same day and month a year later counts again, so
  // the year is part of the comparison.
  const std::pair<platform::CivilTime, int> logins[] = {
      {{2026, 1, 31, 1}, 1}, {{2026, 1, 31, 23}, 1}, {{2026, 2, 1, 0}, 2}, {{2027, 2, 1, 0}, 3}};
  for (const auto& [time, days] : logins) {
    platform::Clock::UseManual(time.ToSeconds() * 1000);
    general.LoginGame();
    EXPECT_EQ(general.GetLoginGameTotleNumOfDays(), days) << time.DateNumber();
  }
}

}  // namespace
}  // namespace fern
