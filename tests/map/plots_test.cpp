/*
 * Checks how the plots of a map open, how they are previewed, and how open plots outlive a
 * restart. Two fixtures load a player, a small plot table and a level built in memory, then hand
 * the level's controller to GroupLogic. Tests change the player's coins and then call the logic's
 * handler themselves; results are read from the balance and from messages that listeners gather
 * into vectors. The last test puts its own level cache into the shared GameServer and takes it out
 * again.
 */
#include <gmock/gmock.h>

#include "ads_analytics/obtain_path.h"
#include "config/levels/level_config.h"
#include "config/table_datas.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/messages.h"
#include "map/plots/black_board.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/plots/unlock_helper.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Condition = UnlockPlotConditionType;

// Plots 11 and 12 cost 50 ice score, 13 costs 30; 14 is the pet stick's, 15 is open.
class Plots : public InterfaceTest {
 protected:
  Plots() {
    LoadPlayer();
    // The price 30.6 shows that a fraction is dropped: opening plot 13 takes a balance of 100 to
    // 70, where rounding up would leave 69.
    TableDatas::LoadCsv("table_level_cloudgroup",
                        "id,GroupLeveID,GroupID,CenterX,CenterY,Order,Unlock1,UnlockNum1\n"
                        "1,7,11,1,1,1,8,50\n"
                        "2,7,12,2,2,2,8,50\n"
                        "3,7,13,3,3,3,8,30.6\n"
                        "4,7,14,4,4,4,10,2\n"
                        "5,7,15,5,5,5,0,0\n");
    TableDatas::PostProcess();
    const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
    asset->level.levelId = 7;
    // Plot 12 comes before 11 here, so settling the tie between their equal prices by cell order
    // would not give 11 first.
    for (const int group : {12, 11, 13, 14, 15}) {
      CellData& cell = asset->map.cells.emplace_back();
      cell.coordinate.x = std::ssize(asset->map.cells);
      cell.groupId = group;
    }
    plots->SetController(Make<LevelPersistentController>(Make<LevelConfig>(asset)));
    AddEventListener(MSG_MAP_GROUP_UNLOCK, {this, [this](int groupId) { opened.push_back(groupId); }});
  }

  // As the map does when the currency changes.
  void GainIce(int amount) {
    // Adding the coins opens nothing by itself; a test must then pass the new balance to
    // OnIceScoreChange.
    CoinHelper::OperationNumber(CoinTypeEnum::IceScore, amount, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
  }
  int Ice() const { return GameServer::GetInstance().player->coin->IceScore(); }

  Ptr<GroupLogic> plots = Make<GroupLogic>();
  std::vector<int> opened;
};

TEST_F(Plots, IceScoreOpensTheCheapestPlotFirstAndOneAtATime) {
  GainIce(100);
  plots->OnIceScoreChange(Ice());
  EXPECT_THAT(opened, ElementsAre(13));
  EXPECT_EQ(Ice(), 70) << "the score was spent";
  plots->OnIceScoreChange(Ice());
  // After two openings 20 is left of 100, less than the 50 that plot 12 asks, so this third call
  // opens nothing and spends nothing.
  plots->OnIceScoreChange(Ice());
  EXPECT_THAT(opened, ElementsAre(13, 11)) << "equal prices go by plot";
  EXPECT_EQ(Ice(), 20);
  ASSERT_TRUE(plots->currentIceGroup());
  EXPECT_EQ(plots->currentIceGroup()->groupId, 12);
  // What is still missing, not the price: 50 less the 20 in hand.
  EXPECT_EQ(plots->GetCurrIceGroupPosition()->needed, 30);
}

TEST_F(Plots, APlotOpenedAnotherWayLosesItsTurn) {
  plots->OnUnlock(13);
  plots->OnUnlock(14);
  // 40 would pay the 30 for plot 13 but not the 50 for plot 11, so any spending here would mean
  // that 13 had kept its turn.
  GainIce(40);
  plots->OnIceScoreChange(Ice());
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(Ice(), 40) << "nothing spent on a plot that is open";
  EXPECT_FALSE(plots->UnlockPetStickGroup());
}

TEST_F(Plots, APetStickOpensItsPlotOnce) {
  EXPECT_EQ(plots->GetPetStickGroupPosition(), Vec3(4, 4, 0));
  EXPECT_TRUE(plots->UnlockPetStickGroup());
  EXPECT_FALSE(plots->UnlockPetStickGroup());
  EXPECT_THAT(opened, ElementsAre(14));
}

TEST_F(Plots, ConditionsAreWeighedAndWorded) {
  CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, 3, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
  EXPECT_EQ(UnlockHelper::GetConditionProgressText(Condition::POPULATION, 10), "<color=#FF5349>3<color=\"white\">/10");
  EXPECT_EQ(UnlockHelper::GetConditionProgressText(Condition::POPULATION, 2), "3/2");
  EXPECT_EQ(UnlockHelper::GetConditionProgressText(Condition::HERO_GRADE, 2), std::nullopt);
  EXPECT_EQ(UnlockHelper::GetConditionLevelText(Condition::PET_LEVEL, 4), "4");

  EXPECT_TRUE(UnlockHelper::IsConditionSatisfied(Condition::NO_CONDITION, 5));
  // Reaching the number exactly is enough: a population of 3 satisfies 3 and fails 4.
  EXPECT_TRUE(UnlockHelper::IsConditionSatisfied(Condition::POPULATION, 3));
  EXPECT_FALSE(UnlockHelper::IsConditionSatisfied(Condition::POPULATION, 4));
  EXPECT_FALSE(UnlockHelper::IsConditionSatisfied(Condition::DIAMOND, 1)) << "a price is paid";
  EXPECT_FALSE(UnlockHelper::IsConditionSatisfied(Condition::GROUP_ID, 11)) << "no map";

  EXPECT_EQ(UnlockHelper::GetCoinRelatedCondition(1025), Condition::ICE_SCORE);
  EXPECT_EQ(UnlockHelper::GetCoinRelatedCondition(1000), Condition::NO_CONDITION);
}

// Plot 21 is seen through once the population reaches 100; 22 and 23 cost 30 and 20 magic and are seen at once.
class Previews : public InterfaceTest {
 protected:
  Previews() {
    LoadPlayer();
    TableDatas::LoadCsv("table_level_cloudgroup",
                        "id,GroupLeveID,GroupID,CenterX,CenterY,Order,Unlock1,UnlockNum1,Preview1,PreviewNum1\n"
                        "1,8,21,1,1,1,7,100,1005,100\n"
                        "2,8,22,2,2,2,6,30,1,1\n"
                        "3,8,23,3,3,3,6,20,1,1\n");
    TableDatas::PostProcess();
    const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
    asset->level.levelId = 8;
    // Plot 21 gets two cells so that space is seen to be counted by cell, not by plot; the cell of
    // group 0 belongs to no plot and must stay out of the count.
    for (const int group : {21, 21, 22, 23, 0}) {
      CellData& cell = asset->map.cells.emplace_back();
      cell.coordinate.x = std::ssize(asset->map.cells);
      cell.groupId = group;
    }
    const Ptr<LevelConfig> level = Make<LevelConfig>(asset);
    groups->SetController(Make<LevelPersistentController>(level));
    previews = Make<PreviewLogic>(level, groups);
    previews->OnLevelLoaded();
    AddEventListener(MSG_CAMERA_FOCUS_POSITION, {this, [this](Vec3 at, bool, bool) { focused.push_back(at); }});
  }
  // Released before the members go, while groups, which the preview logic was built with, is still
  // alive.
  ~Previews() override { previews->Release(); }

  static void Gain(CoinTypeEnum coin, int amount) {
    CoinHelper::OperationNumber(coin, amount, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
  }

  Ptr<GroupLogic> groups = Make<GroupLogic>();
  Ptr<PreviewLogic> previews;
  std::vector<Vec3> focused;
};

TEST_F(Previews, APlotIsSeenThroughOnceItsConditionsHold) {
  // One short of the 100 in PreviewNum1; the single point gained below brings the population to
  // the limit, which counts as reached.
  Gain(CoinTypeEnum::DragonPower, 99);
  previews->CheckPreview();
  EXPECT_FALSE(previews->IsPreviewing(21));
  EXPECT_TRUE(previews->IsPreviewing(22)) << "an outpost condition is left to the widget";
  Gain(CoinTypeEnum::DragonPower, 1);
  previews->OnPopulationChange();
  EXPECT_TRUE(previews->IsPreviewing(21));
  EXPECT_EQ(previews->magic_space(), 4) << "two cells of 21, one each of 22 and 23";
  // 30 and 20 for plots 22 and 23; the 100 of plot 21 is population, not magic, and is left out.
  EXPECT_EQ(previews->magic_amount(), 50);
}

TEST_F(Previews, RisingMagicShowsTheCheapestPlotItPaysFor) {
  previews->CheckPreview();
  // 35 would pay for plot 22 at 30 as well as for 23 at 20, though not for both, so a single focus
  // on the centre of 23 shows that the cheaper one wins.
  Gain(CoinTypeEnum::Magic_Heroic, 35);
  previews->OnMagicValueChange();
  EXPECT_THAT(focused, ElementsAre(Vec3(3, 3, 0)));
}

// Levels in memory, as the new homeland's exit finds them.
class HeldLevels : public Object, public ILevelCacheProxy {
 public:
  void LoadCachedLevels() override {}
  void LoadLevel(int) override {}
  Ptr<Persistence::Level> GetLevel(int levelId) const override { return levels.GetOr(levelId); }
  bool IsLevelLoaded(int levelId) const override { return levels.Contains(levelId); }
  void Remove(int, bool) override {}
  void ExitArchive() override {}
  Ptr<LevelPersistentController> heroic() const override { return nullptr; }
  Ptr<RenovationPersistController> renovation() const override { return nullptr; }
  Ptr<LevelPersistentController> homeland() const override { return nullptr; }
  void ChangeUser() override {}

  OrderedMap<int, Ptr<Persistence::Level>> levels;
};

class BlackBoardStore : public InterfaceTest {};

TEST_F(BlackBoardStore, KeepsTheNewHomelandsOpenPlotsAcrossARestart) {
  LoadPlayer();
  const Ptr<HeldLevels> cache = Make<HeldLevels>();
  const Ptr<Persistence::Level> level = Make<Persistence::Level>(9998);
  level->dataController = Make<LevelPersistentController>();
  level->dataController->AddUnlockGroup(3);
  level->dataController->AddUnlockGroup(5);
  cache->levels.Add(9998, level);
  GameServer::GetInstance().SetLevelCache(cache);

  BlackBoard& board = *GameServer::GetInstance().player->blackBoard;
  // The level already holds plot 3 as open, but the board answers from what was recorded, not from
  // the live level.
  EXPECT_FALSE(board.LevelGroupIdIsUnlicked(9998, 3)) << "never recorded";
  board.SetUnockedGroupIds(9998);
  // Plot 8 opens after the first recording, so finding it later proves that a second call brings
  // the record up to date.
  level->dataController->AddUnlockGroup(8);
  board.SetUnockedGroupIds(9998);
  board.SetUnockedGroupIds(7);  // not in memory: an empty list, and no error
  EXPECT_FALSE(board.LevelGroupIdIsUnlicked(7, 3));

  // With the cache gone before the reload, the answers below have to come from saved data. The
  // board is fetched again because the earlier reference was taken from the player before the
  // reload.
  GameServer::GetInstance().SetLevelCache(nullptr);
  ReloadPlayer();
  const BlackBoard& reloaded = *GameServer::GetInstance().player->blackBoard;
  for (const int group : {3, 5, 8}) EXPECT_TRUE(reloaded.LevelGroupIdIsUnlicked(9998, group)) << group;
  EXPECT_FALSE(reloaded.LevelGroupIdIsUnlicked(9998, 4));
}

}  // namespace
}  // namespace fern
