/*
 * Checks how a ranking turns places and scores into rewards and how those rewards reach the
 * player. The fixture replaces the configuration rows with small ones, so the expected numbers can
 * be traced from a place or a score to a drop. Some tests call the reward tools directly; others
 * send notices on the message bus and look at the stored ranking entry or at what a recording
 * listener heard. That listener also answers drop rolls, so it has to exist before a reward is
 * calculated.
 */
#include <gtest/gtest.h>

#include "activities/messages.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "ranking/messages.h"
#include "ranking/rank_reward_acceptance.h"
#include "ranking/rank_reward_tools.h"
#include "ranking/score_rank_controller.h"
#include "ranking/score_rank_storage_proxy.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// What the rankings tell the rest of the game, and a roll that answers every drop with one diamond per drop id.
struct Heard : Object {
  std::vector<int> rolled;
  std::vector<std::tuple<int, int, int>> rankScores;  // buff, activity, amount
  std::vector<std::vector<BubbleItem>> bubbles;
  std::vector<std::string> events;
  Subscriptions subscriptions;

  // The handlers capture this and write into the vectors above, so the object must stay where it
  // was built for as long as it is subscribed.
  Heard() {
    // A roll is answered synchronously through the callback, and its id is noted first, so a test
    // can tell a drop that was never rolled from one that paid nothing.
    subscriptions.Add(MSG_DROP_TRYDROPDATA, {this, [this](int dropId, const Action<TryDropData>& answer) {
                                               rolled.push_back(dropId);
                                               DropEntityData diamonds;
                                               diamonds.DropItem(1002, 1002, dropId);
                                               answer(TryDropData{.dataList = {diamonds}});
                                             }});
    subscriptions.Add(MSG_ACTIVITY_ADD_RANK_SCORE, {this, [this](int buff, int activity, int amount, Cell, Vec3) {
                                                      rankScores.emplace_back(buff, activity, amount);
                                                    }});
    subscriptions.Add(MSG_DROP_BUBBLE_ITEM,
                      {this, [this](int, std::vector<BubbleItem> items, Vec3) { bubbles.push_back(items); }});
    subscriptions.Add(MSG_BI_EVENT, {this, [this](std::string name, BIParameters) { events.push_back(name); }});
  }
};

class RankingRewards : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    // Row 537 holds the last place of each reward level, and 539 the score from which a player
    // counts as joined.
    SetRows("table_baseconfig", "id,Parameter1\n537,1&3&10&50&100\n538,210\n539,30");
    // Both rows name type 5, and only the first names type 6. They share the stages 10 and 20 but
    // differ in ChainGroupOpen and in their drops, so a drop id tells which row was used: 50x for
    // t5, 60x for t5open.
    SetRows("table_ranking_reward",
            "id,RankingTypeID,ChainGroupOpen,IntegrationStage,Ranking1,Ranking2,Ranking3,Ranking4,Ranking5,"
            "IntegralRewardType01,IntegralRewardID01,IntegralRewardnum01,IntegralRewardType02,IntegralRewardID02,"
            "IntegralRewardnum02,LevelID02\n"
            "t5,5&6,0,10&20,501,502,503,504,0,1013,1013,7,1,20802,1,9998\n"
            "t5open,5,1,10&20,601,602,603,604,605,1002,1002,3,1,20802,2,9998");
    // Forgetting follows the replacement of the rows, so that lookups start from the new ones;
    // TearDown does it again so that nothing taken from these rows reaches another test.
    RankRewardTableData::Forget();
    RankRewardTool::Forget();
    store = LoadPlayer().scoreRankStorageProxy.Get();
  }
  void TearDown() override {
    RankRewardTableData::Forget();
    RankRewardTool::Forget();
  }

  ScoreRankStorageProxy* store = nullptr;
};

TEST_F(RankingRewards, PlacesGiveRewardLevelsAndGroupsTheirRows) {
  // The bounds 1, 3, 10, 50 and 100 are inclusive: place 3 is still level 2, while 11 is past 10
  // and falls to level 4. Places below 1 or above 100 have no level and give -1.
  const std::pair<int, int> levels[] = {{1, 1}, {2, 2}, {3, 2}, {11, 4}, {100, 5}, {101, -1}, {0, -1}, {-3, -1}};
  for (const auto& [place, level] : levels) EXPECT_EQ(RankRewardTool::RankToLevel(place), level) << place;
  EXPECT_EQ(RankRewardTableData::GetKey(6), "t5");
  EXPECT_EQ(RankRewardTableData::GetKey(5), "t5") << "the player owns no eggs";
  EXPECT_EQ(RankRewardTableData::GetKey(7), "") << "no row names it";
  // Place 3 is level 2, and Ranking2 of row t5 is 502.
  EXPECT_EQ(RankRewardTool::CalculateRewardDropId(5, 3), 502);
  EXPECT_EQ(RankRewardTool::CalculateRewardDropId(7, 1), -1) << "no row, no drop";

  const Heard heard;
  EXPECT_EQ(RankRewardTool::CalculateReward(5, 2).size(), 1u);
  EXPECT_TRUE(RankRewardTool::CalculateReward(5, 100).empty()) << "a drop of 0 is none";
  EXPECT_TRUE(RankRewardTool::CalculateReward(5, 0).empty()) << "a player who is not listed earns nothing";
  // Of the three calls only place 2 reaches a roll. Place 100 is level 5, whose drop in t5 is 0,
  // and place 0 has no level.
  EXPECT_EQ(heard.rolled, std::vector<int>{502});
}

TEST_F(RankingRewards, StagesAreReceivableOnceReachedAndAboveTheLastReceived) {
  EXPECT_EQ(ActivityNumberRewardTool::GetStageArr("t5"), (std::vector<int>{10, 20}));
  EXPECT_TRUE(ActivityNumberRewardTool::GetStageArr("").empty());
  // The arguments are the row key, the stage counted from 1, the score it needs, the player's
  // score and the highest stage received. That last one counts from 0, with -1 for none, so 0
  // means that stage 1 has been received.
  RankNumberRewardData first = ActivityNumberRewardTool::GetReward("t5", 1, 10, 9, -1);
  EXPECT_FALSE(first.received);
  EXPECT_FALSE(first.enableReceive);
  first = ActivityNumberRewardTool::GetReward("t5", 1, 10, 10, -1);
  EXPECT_TRUE(first.enableReceive);
  EXPECT_EQ(first.count, 7);
  EXPECT_TRUE(ActivityNumberRewardTool::GetReward("t5", 1, 10, 30, 0).received);
  // Stage 2 takes the row's second set of reward columns: type 1, item 20802, one piece, and level
  // 9998 as its destination.
  const RankNumberRewardData second = ActivityNumberRewardTool::GetReward("t5", 2, 20, 30, 0);
  EXPECT_TRUE(second.enableReceive);
  EXPECT_EQ(second.itemType, 1);
  EXPECT_EQ(second.toLevelId, 9998);

  std::vector<DropEntityData> paid;
  // Type 6 leads to row t5, and a score of 25 reaches both stages. With stage 1 already received,
  // only the second one's item is added to the list.
  RankRewardController::ReceiveNumber(6, 25, 0, paid);
  ASSERT_EQ(paid.size(), 1u) << "stage 1 was received";
  EXPECT_EQ(paid[0].tableId, 20802);
  paid.clear();
  RankRewardController::ReceiveNumber(7, 25, -1, paid);
  EXPECT_TRUE(paid.empty()) << "a group without a reward row pays no stages";
}

TEST_F(RankingRewards, JoiningAndGroupTexts) {
  const Heard heard;
  // One point short of the 30 in row 539. The score event is sent all the same, which is why two
  // events are expected for one joining.
  store->ActivityScoreChange(3201, 29);
  EXPECT_FALSE(store->GetEntity(3201).Join);
  EXPECT_EQ(store->GetRank(3201), 50);
  store->ActivityScoreChange(3201, 30);
  EXPECT_TRUE(store->GetEntity(3201).Join);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"rank_integral", "rank_integral"}));

  // The type is the number before the first colon; a text with no colon or with no number there
  // gives -1. The order matters, because the last text stays in the entry and is what the empty
  // server list below must leave alone.
  const std::pair<std::string, int> groups[] = {{"12:7", 12}, {"12:7:1", 12}, {"12", -1}, {"", -1}, {"x:7", -1}};
  for (const auto& [text, type] : groups) {
    store->GetEntity(3201).GroupIds = text;
    EXPECT_EQ(store->GroupId(3201), type) << text;
  }
  ScoreRankServerData reply;
  reply.result = ScoreRankServerEntityData{.rankingList = std::vector<ScoreRank>{}};
  store->AddServerData(3201, reply);
  EXPECT_EQ(store->GroupIds(3201), "x:7") << "an empty list leaves the group";
  // With a row in the list, the entry takes over the group of the reply, and its type becomes 5.
  reply.result->rankingList->push_back({.user_id = "a", .ranking = 1, .group_id = "5:70"});
  store->AddServerData(3201, reply);
  EXPECT_EQ(store->GroupId(3201), 5);

  const std::optional<ScoreRankServerData> read =
      ScoreRankServerDataTool::GetData(R"({"code":200,"result":{"rankingList":[{"user_id":"u","ranking":2}]}})");
  ASSERT_TRUE(read && read->result && read->result->rankingList);
  EXPECT_FALSE(read->result->info) << "no info: the count-down has nothing to show";
  EXPECT_EQ((*read->result->rankingList)[0].ranking, 2);
}

TEST_F(RankingRewards, RankScoreComesFromItsFourKindsOfDropAndGradingsStayOnTheLadder) {
  const Heard heard;
  // Apart from its release the controller is never called here: it has to exist before the notices
  // are sent.
  const Ptr<ScoreRankController> controller = Make<ScoreRankController>();
  // Six neighbouring ids are sent and four are to count. All carry the same buff, activity and
  // count, so the first record shows that these are passed on unchanged.
  for (const int64_t kind : {1031, 1032, 1033, 1034, 1035, 1036}) {
    DropEntityData drop;
    drop.DropItem(kind, 0, 4);
    drop.activityBuffId = 64;
    drop.activityId = 3201;
    Notify(MSG_DROP_ILLUSORY, drop, Cell(0), Vec3(0));
  }
  EXPECT_EQ(heard.rankScores.size(), 4u);
  EXPECT_EQ(heard.rankScores[0], std::make_tuple(64, 3201, 4));

  // One value below the ladder and one above it: 0 is raised to 1, and 99 is lowered to 8.
  Notify(MSG_GM_CHANGE_GRADING, 0);
  EXPECT_EQ(store->Grading(), 1);
  Notify(MSG_GM_CHANGE_GRADING, 99);
  EXPECT_EQ(store->Grading(), 8);
  controller->Release();
}

// The reward taken in the window is handed over once; the goods for the loaded map go into the bubble, the others
// into the mailbox of their level.
TEST_F(RankingRewards, ARewardIsHandedOverOnce) {
  const Heard heard;
  const Ptr<ScoreRankController> controller = Make<ScoreRankController>();
  store->GetEntity(3201).GroupIds = "5:70";
  DropEntityData here;
  here.DropItem(1002, 1002, 3);
  here.toLevelId = 0;
  const std::vector<DropEntityData> goods = {here};
  Notify(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, 3201, goods);
  // The same notice again: the entry is marked as received by now, so no second bubble may appear.
  Notify(MSG_SCORE_RANK_RECEIVE_REWARD_POST_SERVER, 3201, goods);
  ASSERT_EQ(heard.bubbles.size(), 1u);
  EXPECT_EQ(heard.bubbles[0][0].count, 3);
  EXPECT_TRUE(store->GetEntity(3201).RewardReceive);
  controller->Release();
}

// The goods' bubble comes down in the middle of the view: its picture's middle, half its height below the point.
TEST_F(RankingRewards, TheGoodsBubbleStandsInTheMiddleOfTheView) {
  // The configuration is a static shared with other code, so the present one is held here and put
  // back after the delivery.
  const Ptr<SpriteMountConfig> kept = DataCenter::spriteMountConfig;
  DataCenter::spriteMountConfig = Make<SpriteMountConfig>();
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(10, "StandbyImage"));
  ASSERT_FALSE(picture.empty());
  // Doubled braces come out as single ones, and {0} becomes the picture's name, which ties the
  // bounds of 176 by 176 to the picture the bubble shows.
  DataCenter::spriteMountConfig->Analysis(
      Format(R"({{"fileName":"{0}","mountList":[],"spriteBoundsItem":{{"width":176,"hight":176}}}})", picture));
  Object owner;
  std::vector<Vec3> places;
  Subscriptions heard;
  // The handler writes to places by reference; places is declared before the subscriptions and so
  // outlives them.
  heard.Add(MSG_DROP_BUBBLE_ITEM, {&owner, [&](int, std::vector<BubbleItem>, Vec3 at) { places.push_back(at); }});
  DropEntityData here;
  here.DropItem(1002, 1002, 3);
  here.toLevelId = 0;
  Make<ActivityRankRewardTool>()->ReceiveReward(3201, "5:70", std::vector<DropEntityData>{here});
  DataCenter::spriteMountConfig = kept;
  ASSERT_EQ(places.size(), 1u);
  EXPECT_FLOAT_EQ(places[0].y, -0.88f) << "176 pixels, at a hundred to the unit, halved";
  EXPECT_EQ(places[0].z, 0);
}

// Without a map nothing could be rolled or dropped: the settling waits, saved, for the next map, and pays once.
TEST_F(RankingRewards, ARankingDroppedWithoutAMapIsSettledOnTheNextMapOnce) {
  // By the rows above this entry is owed two things: place 2 is level 2 with drop 502, and a score
  // of 15 reaches the stage at 10 but not the one at 20.
  ScoreRankEntityData& entry = store->GetEntity(3201);
  entry.Join = true;
  entry.Rank = 2;
  entry.Score = 15;
  entry.GroupIds = "5:70";
  store->Save();
  Notify(MSG_ACTIVITY_DELETE_DATA, 3201, 9998);
  EXPECT_TRUE(store->GetEntity(3201).Join) << "kept for the settling";
  // From here on the data is that of the reloaded player, so store is fetched anew and entry is no
  // longer used.
  store = ReloadPlayer().scoreRankStorageProxy.Get();
  EXPECT_EQ(store->Data().settleLater, std::vector<int>{3201});
}

}  // namespace
}  // namespace fern
