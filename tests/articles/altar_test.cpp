/*
 * Tests altars at two levels: the proxy that remembers which job runs on an altar, and a whole
 * upgrade played on a map. The proxy is fed progress messages directly and then asked for what it
 * kept. In the map test a creature is bound to the altar and reported ready, the countdown is
 * followed through the same progress message, and at its end the next altar has to stand in the
 * old one's cell.
 */
#include <gmock/gmock.h>

#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "articles/altar/altar_functions.h"
#include "articles/altar/altar_proxy.h"
#include "articles/messages.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/progress_args.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kAltar = 29980;
constexpr int kNextAltar = 29981;
constexpr int kSquirrel = 40101;

// Two altars of one chain; the first upgrades in 5 seconds, and its row has no rate for the price.
MapSetup Altars() {
  return {.rows = {
              {"table_sprite", "id\n29980\n29981"},
              {"table_article", Format("id,Image,ArticleFunction,UpResetTime,UpUnLockSleepPrice,HeroResetTime,"
                                       "HeroUnLockSleepPrice\n"
                                       "29980,article_20103,{0},5,0,8,2\n29981,article_20104,{0},5,0,8,2",
                                       ARTICLE_FUNCTION_ALTAR | ARTICLE_FUNCTION_ALTAR_UPGRADE)},
          }};
}

TEST(AltarProxy, KeepsTheLastReportOfTheJobThatRunsOnEachAltar) {
  AltarProxy altars;
  int calls = 0;
  Object owner;
  const Action<std::string> finish(&owner, [&](std::string) { ++calls; });
  // Everything but the job's bit, the time left and the result stays the same between reports, so
  // a change in the proxy comes from one of these three.
  auto report = [&](int64_t bit, int left, FunctionResultType result) {
    Notify(MSG_SPRITE_TASK_PROGRESS, 7, bit, 3, HERO_FUNCTION_UPGRADE, ProgressArgs(left, 60, 4), result, finish);
  };
  EXPECT_EQ(altars.GetItem(7).State(), 0) << "an altar that never reported runs nothing";
  report(ARTICLE_FUNCTION_ALTAR_UPGRADE, 42, FunctionResultType::Doing);
  EXPECT_EQ(altars.GetItem(7).State(), ARTICLE_FUNCTION_ALTAR_UPGRADE);
  EXPECT_EQ(altars.GetItem(7).Progress().currentNum, 42);
  EXPECT_EQ(altars.GetItem(7).Progress().price, 4);
  // An altar bit joined with a foreign bit is not taken for the altar's job either, and leaves the
  // 42 in place.
  report(ARTICLE_FUNCTION_ALTAR | (1LL << 40), 10, FunctionResultType::Doing);
  report(ARTICLE_FUNCTION_BUILD, 10, FunctionResultType::Doing);
  EXPECT_EQ(altars.GetItem(7).Progress().currentNum, 42) << "other jobs pass by";
  report(ARTICLE_FUNCTION_ALTAR_UPGRADE, 0, FunctionResultType::Done);
  EXPECT_EQ(altars.GetItem(7).State(), 0);
  EXPECT_EQ(altars.GetItem(7).Progress().currentNum, 42) << "the last countdown stays";
  // The finish action of the last report can still be called after the job is done.
  altars.GetItem(7).CompleteRightNow()("Diamond");
  EXPECT_EQ(calls, 1);

  // Starting at -1 tells an answer of 0 apart from no answer. The check follows at once, so the
  // reply has to come within the Notify call.
  int64_t asked = -1;
  Notify(MSG_SPRITE_ALTAR_STATE, 9, Action<int64_t>(&owner, [&](int64_t state) { asked = state; }));
  EXPECT_EQ(asked, 0);
}

TEST(Altar, TakesItsNumberFromItsFirstCellAndTurnsIntoTheNextWhenTheUpgradeIsDone) {
  MapGame game(Altars());
  const auto altar = game.Put(kAltar, {3, -2}).Cast<NormalArticle>();
  const auto hero = game.Put(kSquirrel, {0, 0});
  game.Wait(0.5f);
  // Both coordinates are shifted by 1000 before they are joined: {3, -2} gives 1003 * 1000 + 998 =
  // 1003998.
  EXPECT_EQ(altar->ArticleData().altarID, (3 + 1000) * 1000 + (-2 + 1000));

  Object owner;
  Subscriptions heard;
  std::vector<ProgressArgs> reports;
  heard.Add(MSG_SPRITE_TASK_PROGRESS,
            {&owner, [&](int, int64_t bit, int, int64_t, ProgressArgs args, FunctionResultType, Action<std::string>) {
               if (bit == ARTICLE_FUNCTION_ALTAR_UPGRADE) reports.push_back(args);
             }});
  // The target and the duration are written into the altar's data before the creature is bound,
  // because the upgrade started below works from them.
  altar->ArticleData().upgradeAltarId = kNextAltar;
  altar->ArticleData().altarUpgradeTime = 5;
  // Binding comes first and readiness second: the first message ties the creature to the altar,
  // the second starts the job.
  Notify(MSG_BIND_CHARACTER_ARTICLE, hero->SpriteID(), HERO_FUNCTION_UPGRADE, altar->SpriteID(),
         ARTICLE_FUNCTION_ALTAR_UPGRADE, DecisionReason::MissionAlloc);
  Notify(MSG_ON_READY_TO_START_FUNCTION, hero->SpriteID(), HERO_FUNCTION_UPGRADE, altar->SpriteID(),
         ARTICLE_FUNCTION_ALTAR_UPGRADE);
  game.Wait(2.2f);
  ASSERT_FALSE(reports.empty());
  EXPECT_LE(reports.size(), 3u) << "at most one report a second";
  // With 3 seconds left, for example, the price is 4.
  EXPECT_EQ(reports.back().price, reports.back().currentNum + 1) << "a row without a rate charges each second";
  EXPECT_EQ(reports.back().userData_2, std::to_string(kAltar));
  // With the 2.2 seconds already played this makes 7.2, well past the 5 that the upgrade takes.
  game.Wait(5);
  game.Settle();
  EXPECT_EQ(game.CountOf(kAltar), 0);
  ASSERT_EQ(game.CountOf(kNextAltar), 1);
  EXPECT_EQ(game.TableIdAt({3, -2}), kNextAltar) << "the next altar stands where the old one stood";
  // The old altar has left the map, but the handle held here keeps its data readable. The number
  // follows from the cell, so both altars share it.
  EXPECT_EQ(game.ArticleAt({3, -2})->ArticleData().altarID, altar->ArticleData().altarID);
}

}  // namespace
}  // namespace fern
