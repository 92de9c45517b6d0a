/*
 * Plays a rest home and a house where creatures stay, with bus messages standing in for creatures
 * that walk there. One message binds a creature to the article and a second says that it is ready,
 * which starts the function. The fixture records progress and wake-up messages, and the tests
 * compare them with the remaining sleep, the relation counts and the stored links. Time passes
 * either by playing it or by being away, and both have to shorten a rest.
 */
#include <gmock/gmock.h>

#include <vector>

#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "articles/functions/na_dragon_room_function.h"
#include "articles/lodging/na_stay_home_function.h"
#include "articles/relations/storage_relation_proxy.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/progress_args.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kRoom = 29960;
constexpr int kHouse = 29961;
constexpr int kSquirrel = 40101;

// The room's row sets a rest of 600 seconds and two price divisors: 60 for the creature that is
// resting and 100 for those that wait.
MapSetup Homes() {
  return {.rows = {
              {"table_sprite", "id\n29960\n29961"},
              {"table_article", Format("id,Image,ArticleFunction,ResetTime,UnLockSleepPrice,UnLockWaitSleepPrice\n"
                                       "29960,article_20101,{0},600,60,100\n29961,article_20102,{1},0,0,0",
                                       ARTICLE_FUNCTION_SLEEP, ARTICLE_FUNCTION_STAY_HOME)},
          }};
}

// A rest home on the map, three squirrels that the test sends in by hand, and what the home reports.
class DragonRoom : public testing::Test, public Object {
 protected:
  DragonRoom() {
    room = game.Put(kRoom, {2, 2}).Cast<NormalArticle>();
    for (int x = -2; x <= 0; ++x) {
      auto squirrel = game.Put(kSquirrel, {x, -2}).Cast<CharacterSprite>();
      // No branch of its tree runs a function of this bit, so the tree leaves it to the test.
      squirrel->GetBTBase()->DoFunction(CHARACTER_FUNCTION_CLICK, DecisionReason::Opreation);
      squirrels.push_back(squirrel);
    }
    game.Wait(0.5f);
    function = room->GetFunction<NADragonRoomFunction>(ARTICLE_FUNCTION_SLEEP);
    // Each report replaces the finish action, so finishNow belongs to the latest one, whichever
    // creature it was about.
    subscriptions.Add(MSG_SPRITE_TASK_PROGRESS, {this, [this](int creature, int64_t, int, int64_t, ProgressArgs args,
                                                              FunctionResultType result, Action<std::string> finish) {
                                                   reports.push_back({creature, args.currentNum, args.price, result});
                                                   finishNow = finish;
                                                 }});
    subscriptions.Add(MSG_CS_SLEEP_DONE,
                      {this, [this](int creature, int, bool paid) { woken.push_back({creature, paid}); }});
  }

  // Sends both messages back to back, so the squirrel counts as arrived without walking. The order
  // matters: it has to be bound to the room before it can be ready there.
  void SendIn(const Ptr<CharacterSprite>& squirrel) const {
    Notify(MSG_BIND_CHARACTER_ARTICLE, squirrel->SpriteID(), CHARACTER_FUNCTION_SLEEP, room->SpriteID(),
           ARTICLE_FUNCTION_SLEEP, DecisionReason::ForRest);
    Notify(MSG_ON_READY_TO_START_FUNCTION, squirrel->SpriteID(), CHARACTER_FUNCTION_SLEEP, room->SpriteID(),
           ARTICLE_FUNCTION_SLEEP);
  }
  // Seconds of sleep that the squirrel still needs. The value stays at the full 600 while it waits
  // for its turn.
  float Left(int index) const { return squirrels[index]->CharacterData->NeedSleepTime; }
  // Counts every creature the room has taken in, waiting ones too: it gives 3 right after three
  // arrivals, although one rests at a time.
  int Resting() const {
    return GameServer::GetInstance().aiRelationProxy->DoingCount(room->SpriteID(), ARTICLE_FUNCTION_SLEEP);
  }

  struct Report {
    int creature, current, price;
    FunctionResultType result;
  };
  struct Wake {
    int creature;
    bool paid;
  };

  // Declared before the handles and the subscriptions, so it is built first and destroyed last;
  // the constructor's body can already put articles on its map.
  MapGame game{Homes()};
  Ptr<NormalArticle> room;
  std::vector<Ptr<CharacterSprite>> squirrels;
  Ptr<NADragonRoomFunction> function;
  Subscriptions subscriptions;
  std::vector<Report> reports;
  std::vector<Wake> woken;
  Action<std::string> finishNow;
};

TEST_F(DragonRoom, RestsItsCreaturesOneAtATimeInTheOrderTheyCame) {
  ASSERT_TRUE(function);
  for (const auto& squirrel : squirrels) SendIn(squirrel);
  EXPECT_EQ(Resting(), 3);
  EXPECT_FLOAT_EQ(Left(0), 600);
  EXPECT_FLOAT_EQ(Left(2), 600);
  std::vector<int> linked;
  ASSERT_TRUE(GameServer::GetInstance().storageRelationProxy->GetRelationSprite(STORAGE_ID_TYPE_SLEEP, room->SpriteID(),
                                                                                linked));
  EXPECT_EQ(linked.size(), 3u) << "each one is linked to the home, so that a reload finds it";

  game.Wait(10);
  // 600 less the 10 seconds played. The tolerance leaves room for the frames around the start.
  EXPECT_NEAR(Left(0), 590, 0.2f) << "the first to come rests first";
  EXPECT_FLOAT_EQ(Left(1), 600);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().creature, squirrels[0]->SpriteID());
  EXPECT_EQ(reports.back().result, FunctionResultType::Doing);

  // 475 seconds away leave the first with 115; its price is 115 / 60 = 1, and each waiting one 600 / 100 in whole.
  game.Away(475);
  // A short stretch of play lets the home report again, as the price below is read from the newest
  // report.
  game.Wait(0.1f);
  EXPECT_NEAR(Left(0), 115, 0.5f);
  // Two creatures wait, so their share is 1200 / 100 = 12 and the whole price 13.
  EXPECT_EQ(reports.back().price, 1 + (600 * 2) / 100);

  // Just over the 115 seconds left to the first squirrel, and far too short for the second, so
  // exactly one is woken.
  game.Wait(116);
  ASSERT_EQ(woken.size(), 1u);
  EXPECT_EQ(woken[0].creature, squirrels[0]->SpriteID());
  EXPECT_FALSE(woken[0].paid);
  EXPECT_EQ(Resting(), 2) << "the rested one is let go";
  // The list is filled afresh and not added to: it held three ids and now holds two.
  GameServer::GetInstance().storageRelationProxy->GetRelationSprite(STORAGE_ID_TYPE_SLEEP, room->SpriteID(), linked);
  EXPECT_EQ(linked.size(), 2u) << "and its link goes with it";
}

TEST_F(DragonRoom, PayingEndsEveryRestAtTheNextTick) {
  for (const auto& squirrel : squirrels) SendIn(squirrel);
  game.Wait(1.5f);
  // The 1.5 seconds before this have to bring at least one report, since the finish action arrives
  // with it.
  ASSERT_TRUE(finishNow);
  finishNow("Diamond");
  EXPECT_TRUE(woken.empty()) << "nothing happens before the home's tree runs";
  game.Wait(0.1f);
  ASSERT_EQ(woken.size(), 3u);
  // One payment covers the two that were still waiting as well as the one at rest.
  for (const Wake& wake : woken) EXPECT_TRUE(wake.paid);
  EXPECT_EQ(Resting(), 0);
  // Another second of ticks would show a payment that was still in force and woke them again.
  game.Wait(1);
  EXPECT_EQ(woken.size(), 3u) << "each is woken once";
}

TEST_F(DragonRoom, DyingLetsEveryCreatureGo) {
  for (const auto& squirrel : squirrels) SendIn(squirrel);
  room->Dying();
  game.Wait(1);
  EXPECT_EQ(Resting(), 0);
  // The second squirrel was still waiting its turn, so this checks that a dying home frees the
  // queue too, on the creature's side of the relation.
  EXPECT_EQ(GameServer::GetInstance().aiRelationProxy->TotalCount(squirrels[1]->SpriteID(), CHARACTER_FUNCTION_SLEEP),
            0);
}

TEST(StayHome, CountsWhoIsOnTheWayAndWhoIsInside) {
  MapGame game(Homes());
  const auto house = game.Put(kHouse, {2, 2}).Cast<NormalArticle>();
  const auto squirrel = game.Put(kSquirrel, {0, 0});
  game.Wait(0.2f);
  const auto function = house->GetFunction<NAStayHomeFunction>(ARTICLE_FUNCTION_STAY_HOME);
  ASSERT_TRUE(function);
  EXPECT_FALSE(function->GetResult());
  Notify(MSG_BIND_CHARACTER_ARTICLE, squirrel->SpriteID(), CHARACTER_FUNCTION_STAY_HOME, house->SpriteID(),
         ARTICLE_FUNCTION_STAY_HOME, DecisionReason::MissionAlloc);
  EXPECT_EQ(function->GetOnTheWayCount(), 1);
  // Someone on the way is enough for the house to count as in use, before anyone is inside.
  EXPECT_TRUE(function->GetResult());
  // Being ready moves the squirrel from one count to the other; it is not held in both.
  Notify(MSG_ON_READY_TO_START_FUNCTION, squirrel->SpriteID(), CHARACTER_FUNCTION_STAY_HOME, house->SpriteID(),
         ARTICLE_FUNCTION_STAY_HOME);
  EXPECT_EQ(function->GetOnTheWayCount(), 0);
  EXPECT_EQ(function->GetReadyCount(), 1);
  house->Dying();
  game.Wait(1);
  EXPECT_FALSE(function->GetResult()) << "a house that goes sends everyone out";
}

}  // namespace
}  // namespace fern
