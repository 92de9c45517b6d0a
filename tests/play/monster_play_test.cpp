#include <gmock/gmock.h>

#include "ai/monsters/monster_steal_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/turret/turret_function.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kBandit = 40201;
constexpr int kBoss = 40202;
constexpr int kSquirrel = 40101;
constexpr int kAcorn = 20201;
constexpr int kMudSpitter = 45101;

// Raccoon bandits on the new homeland, running the monster tree that the game ships.
class MonstersOnTheMap : public testing::Test {
 protected:
  MonstersOnTheMap() { game.Start(); }

  Ptr<CharacterSprite> PutBandit(Cell cell) { return game.Put(kBandit, cell).Cast<CharacterSprite>(); }
  // Takes an ability away, so that the bandit's drawn choices leave the others.
  static void Forbid(CharacterSprite& bandit, const TreeParameter<bool>& ability) {
    bandit.GetBTBase()->UpdateParameter(ability, false);
  }
  int Articles() const {
    int count = 0;
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      count += !article->MonitorDead();
    }
    return count;
  }
  int InfectedCells() const {
    int count = 0;
    for (int x = -6; x <= 6; ++x) {
      for (int y = -6; y <= 6; ++y) {
        const CellProxy* cell = GameServer::GetInstance().treasureProxy->GetModel(Cell(x, y));
        count += cell && cell->State() == CellState::Infected;
      }
    }
    return count;
  }
  // Waits in steps until the test holds, or the time is up.
  template <class Test>
  bool WaitFor(float seconds, Test test) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (test()) return true;
      game.Wait(0.5f);
    }
    return test();
  }

  Playtest game;
};

TEST_F(MonstersOnTheMap, ABanditStealsAnArticleAndCarriesItOff) {
  const int articles = Articles();
  const Ptr<CharacterSprite> bandit = PutBandit({0, 0});
  Forbid(*bandit, BTConstant::CanPollute);
  // Now and then it sets out to steal, and works four seconds at the article; then the article rides on the bandit.
  ASSERT_TRUE(WaitFor(90, [&] { return bandit->CharacterData->StealArticleID > 0; }));
  game.Wait(1);
  EXPECT_EQ(Articles(), articles - 1) << "the stolen article has left the map";
  float gate = 0;
  bandit->GetBTBase()->GetParameterValue(BTConstant::MonsterEnableActiveTime, gate);
  EXPECT_LT(gate, 0) << "busy with its loot";
  // The loot is kept for 6 to 14 seconds, then it is gone for good and the bandit rests.
  ASSERT_TRUE(WaitFor(40, [&] { return bandit->CharacterData->StealArticleID <= 0; }));
  bandit->GetBTBase()->GetParameterValue(BTConstant::MonsterEnableActiveTime, gate);
  EXPECT_GT(gate, 0);
}

TEST_F(MonstersOnTheMap, ABanditFoulsHealthyGround) {
  const int infected = InfectedCells();
  Forbid(*PutBandit({0, 0}), BTConstant::CanSteal);
  EXPECT_TRUE(WaitFor(60, [&] { return InfectedCells() > infected; }));
}

TEST_F(MonstersOnTheMap, ThreeBanditsMergeIntoTheirBoss) {
  for (const Cell cell : {Cell(-1, 0), Cell(0, 1), Cell(1, 0)}) {
    const Ptr<CharacterSprite> bandit = PutBandit(cell);
    Forbid(*bandit, BTConstant::CanSteal);
    Forbid(*bandit, BTConstant::CanPollute);
  }
  // Their cool-down of 20 s starts with their first update.
  EXPECT_TRUE(WaitFor(40, [&] { return LivingCountOf(kBoss) == 1; }));
  EXPECT_EQ(LivingCountOf(kBandit), 0);
}

TEST_F(MonstersOnTheMap, ASquirrelBeatsABanditWhichDropsItsAcorns) {
  const int acorns = LivingCountOf(kAcorn);
  const Ptr<CharacterSprite> bandit = PutBandit({0, 0});
  game.Put(kSquirrel, Cell(1, 0));
  ASSERT_TRUE(WaitFor(40, [&] { return bandit->MonitorDead(); }));
  EXPECT_TRUE(WaitFor(5, [&] { return LivingCountOf(kAcorn) == acorns + 1; }));
}

TEST_F(MonstersOnTheMap, AMudSpitterFoulsTheGroundAroundIt) {
  const Ptr<NormalArticle> spitter = game.Put(kMudSpitter, Cell(-3, 1)).Cast<NormalArticle>();
  const int infected = InfectedCells();
  EXPECT_FLOAT_EQ(spitter->ArticleData().turrentCDTime, 8.0f) << "a new one starts to fill";
  ASSERT_TRUE(WaitFor(15, [&] { return spitter->ArticleData().turrentAttackTimes == 1; }));
  EXPECT_TRUE(WaitFor(5, [&] { return InfectedCells() > infected; }));
  EXPECT_GT(spitter->ArticleData().turrentCDTime, 6.0f) << "filling again";

  // Time away keeps the reload's phase: 12 s away with 3 s left runs 9 s over, which is 1 s into a reload of 8.
  const auto turret = spitter->GetFunction<TurretFunction>(ARTILCE_FUNCTION_BARBETTE);
  spitter->ArticleData().turrentCDTime = 3;
  EXPECT_FALSE(turret->AccelerateElapseTime(true, 12, 5));
  EXPECT_FLOAT_EQ(spitter->ArticleData().turrentCDTime, 7.0f);
}

// A reload shorter than a second has no whole second to carry over time away: the spitter is simply ready again.
TEST(TurretOnTheMap, AReloadUnderASecondIsReadyAfterTimeAway) {
  MapGame game({.rows = {{"table_article", "id,BatteryTime\n45101,0.5"}}});
  const Ptr<NormalArticle> spitter = game.Put(kMudSpitter, Cell(1, 0)).Cast<NormalArticle>();
  const auto turret = spitter->GetFunction<TurretFunction>(ARTILCE_FUNCTION_BARBETTE);
  spitter->ArticleData().turrentCDTime = 0.3f;
  EXPECT_FALSE(turret->AccelerateElapseTime(true, 12, 5));
  EXPECT_FLOAT_EQ(spitter->ArticleData().turrentCDTime, 0.0f);
}

// A chest that monsters may not steal stays where it was put, even with the be-stolen function in its row; an acorn
// beside it goes. Beaten while it carries the acorn, the bandit throws it back and may steal again after its rest;
// the acorn was not destroyed, so the time at which loot goes for good stays as it was drawn.
TEST(TheftOnTheMap, ABanditLeavesWhatItMayNotStealAndThrowsBackItsLootWhenAttacked) {
  constexpr int kChest = 91201;
  const std::string stealable = Format("{0}", 128 | ARTICLE_FUNCTION_STEAL);
  MapGame game({.rows = {{"table_article", "id,ArticleFunction,StealLimit\n91201," + stealable + ",1"}}});
  const Ptr<CharacterSprite> bandit = game.Put(kBandit, Cell(0, 0)).Cast<CharacterSprite>();
  bandit->GetBTBase()->UpdateParameter(BTConstant::CanPollute, false);
  bandit->GetBTBase()->UpdateParameter(BTConstant::CanMerge, false);
  game.Put(kChest, Cell(2, 0));
  game.Wait(60);
  EXPECT_EQ(game.CountOf(kChest), 1);
  EXPECT_LE(bandit->CharacterData->StealArticleID, 0);

  game.Put(kAcorn, Cell(-2, 0));
  for (int step = 0; step < 180 && bandit->CharacterData->StealArticleID <= 0; ++step) game.Wait(0.5f);
  ASSERT_EQ(bandit->CharacterData->StealArticleID, kAcorn);
  game.Frames(2);
  ASSERT_EQ(game.CountOf(kAcorn), 0);
  const auto loot = bandit->GetFunction<MonsterStealIdleFunction>(MONSTER_FUNCTION_STEAL_IDLE);
  const float destroyAt = loot->DestroyStealTime();
  ASSERT_GT(destroyAt, 0) << "drawn on its first decision with the loot";

  bandit->GetBTBase()->UpdateParameter(BTConstant::AttackerCount, 1);
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kAcorn), 1) << "thrown back onto the map";
  EXPECT_LE(bandit->CharacterData->StealArticleID, 0);
  float gate = 0;
  bandit->GetBTBase()->GetParameterValue(BTConstant::MonsterEnableActiveTime, gate);
  EXPECT_GT(gate, 0) << "it rests, and then may steal again";
  EXPECT_EQ(bandit->GetBTBase()->GetDoFunctionType(), CHARACTER_FUNCTION_IDLE);
  EXPECT_EQ(loot->DestroyStealTime(), destroyAt) << "the next loot keeps the time drawn for this one";
}

// A monster event of the level: after a wait of 2 s a bandit walks in every 3 s, so at 5 s and 8 s, but never more
// than two at once.
TEST(MonsterIncidentOnTheMap, BringsBanditsUpToItsBound) {
  MapGame game({.level = R"(grid
  g g g g g
  g g g g g
  g g g g g
g dead=tile_dead_1 ground=tile_grass_1

event type=Monster id=1 most=2 start=0,0 minDelay=2 maxDelay=2 minSpawn=3 maxSpawn=3 running=0 coolDown=0 creature=40201
)"});
  game.Start();
  game.Wait(4);
  EXPECT_EQ(game.CountOf(kBandit), 0);
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kBandit), 1);
  game.Wait(3);
  EXPECT_EQ(game.CountOf(kBandit), 2);
  game.Wait(6);
  EXPECT_EQ(game.CountOf(kBandit), 2) << "held at its bound";
}

// Seedlings made beatable: a squirrel sets about one, and it dies once its three hit points are gone.
TEST(BeatableArticleOnTheMap, ASquirrelBeatsASeedlingToNothing) {
  MapGame game({.rows = {{"table_article", "id,ArticleFunction,AttackDamage,AttackUpperLimit\n20101,512,3,1"}}});
  game.Start();
  const Ptr<NormalArticle> seedling = game.Put(20101, Cell(1, 0)).Cast<NormalArticle>();
  ASSERT_FLOAT_EQ(seedling->ArticleData().hp, 3.0f);
  const int seedlings = game.CountOf(20101);
  game.Put(kSquirrel, Cell(0, 0));
  for (int i = 0; i < 120 && game.CountOf(20101) == seedlings; ++i) game.Wait(0.5f);
  EXPECT_EQ(game.CountOf(20101), seedlings - 1) << "one seedling was beaten";
}

// A family of short-lived seedlings led by the first of them. A matrix put down without a life span dies at once,
// and takes with it the members that name it; others live on.
TEST(DeadByLimitOnTheMap, AMatrixWithoutTimeTakesItsFamilyAlong) {
  MapGame game({.rows = {{"table_article",
                          "id,ArticleFunction,MatrixProps\n"
                          "20101,1099511627776,20101\n20102,1099511627776,20101\n"
                          "20103,1099511627776,20104"}}});
  game.Start();
  const Ptr<BaseSprite> member = game.Put(20102, Cell(1, 0));
  const Ptr<BaseSprite> stranger = game.Put(20103, Cell(-1, 0));
  game.ExpectError("大限母体初始化时间异常");
  const Ptr<BaseSprite> matrix = game.Put(20101, Cell(0, 1));
  game.Frames(2);
  EXPECT_TRUE(matrix->MonitorDead());
  EXPECT_TRUE(member->MonitorDead());
  EXPECT_FALSE(stranger->MonitorDead()) << "its matrix is not on the map";
}

}  // namespace
}  // namespace fern
