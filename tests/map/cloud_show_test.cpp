/*
 * Checks when the cloud shows of a small table are visible, when changes are announced and which
 * of them answer a tap. Have sets the population through the coin helper, Visible weighs one row
 * at once, and `sent` collects the announcements that the CloudShowSystem makes for itself. The
 * two ways are kept apart because the system waits for the end of a frame after a change, while a
 * direct check does not.
 */
#include <gmock/gmock.h>

#include "ads_analytics/obtain_path.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "map/clouds/check_show_or_hide_function.h"
#include "map/clouds/cloud_show_system.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/general_game_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::Pair;

// No map is open, so the shows of level 0 are the ones that can stand. Show 5 stands from 50 people up to 79.
class CloudShowTest : public InterfaceTest {
 protected:
  CloudShowTest() {
    LoadPlayer();
    TableDatas::LoadCsv("table_level_cloudshow",
                        "id,ShowLevel,ShowCondition,ShowConditionPara1,CloseCondition,CloseConditionPara1,ClickResult,"
                        "ClickResultPara0,ClickResultPara1,ClickResultPara2\n"
                        "1,0,0,0,-1,0,0,,,\n"
                        "2,0,1,200,-1,0,0,,,\n"
                        "5,0,1,50,1,80,2,3,13,0\n"
                        "6,9999,0,0,-1,0,0,,,\n"
                        "7,0,-1,0,-1,0,0,,,\n");
    // Init follows the loading of the table, so the system starts with these five rows.
    CloudShowSystem::GetInstance().Init();
    AddEventListener(MSG_HUD_NOTIFY_CLOUDSHOW,
                     {this, [this](bool shown, const CloudShowTableData& row) { sent.emplace_back(row.id, shown); }});
  }

  // The helper takes an amount and a direction, so the target is turned into a difference: going
  // from 79 to 80 is Plus 1, from 60 to 10 would be Minus 50.
  void Have(int people) {
    const int now = GameServer::GetInstance().player->coin->DragonPower();
    CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, std::abs(people - now),
                                people >= now ? MonitorOperation::Plus : MonitorOperation::Minus,
                                BI::ObtainPath::新家园_解锁云);
  }
  bool Visible(int id) const {
    return CheckShowOrHideFunction().Check(*CloudShowSystem::GetInstance().GetCloudShowTableData(id));
  }

  std::vector<std::pair<int, bool>> sent;
};

TEST_F(CloudShowTest, AShowStandsOnItsLevelWhileThePopulationIsInItsRange) {
  // The lower bound belongs to the range and the upper one does not: 50 is in, 79 is still in, and
  // 80 closes the show.
  for (const auto& [people, shown] : {std::pair{49, false}, {50, true}, {79, true}, {80, false}}) {
    Have(people);
    EXPECT_EQ(Visible(5), shown) << people << " people";
  }
  EXPECT_FALSE(Visible(6)) << "another level";
  EXPECT_FALSE(Visible(7)) << "never shown";
}

TEST_F(CloudShowTest, TheNewHomelandsEntrancesFollowWhetherItIsOpen) {
  EXPECT_TRUE(Visible(1));
  EXPECT_FALSE(Visible(2));
  // The population is not touched here, so the swap of the two entrances comes from the opening
  // alone. Show 2 asks for 200 people and was hidden just before.
  GameServer::GetInstance().player->generalGameProxy->OpenHeroicInstance();
  EXPECT_FALSE(Visible(1));
  EXPECT_TRUE(Visible(2)) << "whatever the population";
}

TEST_F(CloudShowTest, TheSecondEntranceShowingByItsOwnRulesOpensTheNewHomeland) {
  Have(200);
  // Rows are weighed in the order of their ids, which is why show 1 is still announced as visible.
  // Show 5 is hidden because 200 is past its closing number of 80. The exact list also shows that
  // Have announced nothing by itself.
  CloudShowSystem::GetInstance().CheckAll();
  EXPECT_TRUE(GameServer::GetInstance().player->generalGameProxy->GetHeroicInstanceOpenedOrNot());
  // The first entrance was weighed before the second opened the new homeland.
  EXPECT_THAT(sent, ElementsAre(Pair(1, true), Pair(2, true), Pair(5, false), Pair(6, false), Pair(7, false)));
}

TEST_F(CloudShowTest, ChangesOfThePopulationInOneFrameAreCheckedOnceAtItsEnd) {
  Have(10);
  Have(60);
  EXPECT_TRUE(sent.empty());
  // Had both changes been checked there would be ten announcements. Five, one for each row, and
  // show 5 visible mean a single check that saw the final 60.
  Wait();
  EXPECT_EQ(sent.size(), 5u);
  EXPECT_THAT(sent[2], Pair(5, true));
}

TEST_F(CloudShowTest, ATapThatTravelsFromAnotherStateDoesNothing) {
  // Show 5 exists but its tap is refused in this state, id 99 has no row at all, and show 1 is
  // accepted.
  EXPECT_FALSE(CloudShowSystem::GetInstance().OnClickCloudShow(5)) << "not on the homeland";
  EXPECT_FALSE(CloudShowSystem::GetInstance().OnClickCloudShow(99));
  EXPECT_TRUE(CloudShowSystem::GetInstance().OnClickCloudShow(1));
}

}  // namespace
}  // namespace fern
