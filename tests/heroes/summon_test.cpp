#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/summon/sprite_summoner_function.h"
#include "heroes/summon/summon_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;

SummonProxy& Summons() { return *GameServer::GetInstance().player->summonProxy; }

std::vector<int> LevelsOfTheRecords() {
  std::vector<int> levels;
  for (const Ptr<SummonItemData>& item : Summons().Data().itemDataList) levels.push_back(item->summonLevelId);
  return levels;
}

// A summon is known by either of its lasting ids; completing a level sends home exactly those summoned into it, and
// the records are kept over a restart.
TEST(Summons, AreKnownByEitherIdReleasedByTheirLevelAndKept) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    Summons().Summoner(30101, 11, HomeLandLevelID, 501, 101);
    Summons().Summoner(30102, 12, HomeLandLevelID, 502, 102);
    Summons().Summoner(30103, 13, HomeLandLevelID, 503, 101);
    EXPECT_TRUE(Summons().IsSummonerByStorage(12));
    EXPECT_TRUE(Summons().IsSummonerByStorage(503));
    EXPECT_FALSE(Summons().IsSummonerByStorage(14));
    Summons().ReleaseLevel(101);
    EXPECT_THAT(LevelsOfTheRecords(), ElementsAre(102));
    EXPECT_FALSE(Summons().IsSummonerByStorage(11));
    game.Quit();
  });
  MapGame game({.dataFolder = folder});
  ASSERT_THAT(LevelsOfTheRecords(), ElementsAre(102));
  EXPECT_EQ(Summons().Data().itemDataList[0]->sourceStorageId, 12);
  EXPECT_EQ(Summons().Data().itemDataList[0]->summonStorageId, 502);
}

// A record whose person is no longer in the homeland is dropped when the population asks, with an error in the log.
TEST(Summons, ARecordWithoutItsPersonIsDroppedWhenThePopulationAsks) {
  MapGame game;
  game.ExpectError("家园中已经没有这个人被召唤走的人了");
  Summons().Summoner(30101, 11, HomeLandLevelID, 501, 101);
  EXPECT_THAT(Summons().GetAllTableIdBeSummonerToLevel(), IsEmpty());
  EXPECT_THAT(LevelsOfTheRecords(), IsEmpty());
}

// A new summoner's tree makes all its calls in one go on its first tick, counting them down; each call is used up
// though no homeland person can come while the homeland is not loaded. One loaded from a save has no calls left.
TEST(Summoner, MakesItsCallsOnceAndOnlyWhenNew) {
  constexpr int kSummoner = 20101;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const MapSetup setup{.rows = {{"table_article", Format("id,ArticleFunction,CallDragonCount,CallDragonGroup\n"
                                                         "{0},{1},3,2",
                                                         kSummoner, ARTICLE_FUNCTION_SUMMON)}},
                       .dataFolder = folder};
  const auto summoner = [] {
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (auto function = article->GetFunction<SpriteSummonerFunction>(ARTICLE_FUNCTION_SUMMON)) {
        return std::pair(article, function);
      }
    }
    return std::pair<Ptr<NormalArticle>, Ptr<SpriteSummonerFunction>>();
  };
  InAnotherRun([&] {
    MapGame game(setup);
    const Ptr<Object> ear = Make<Object>();
    Subscriptions heard;
    int drops = 0;
    heard.Add(MSG_DROP_ITEM_EVENT, {ear.Get(), [&drops](const DropEntityData& drop) {
                                      if (drop.sourceType == SPRITE_SOURCE_SUMMONER) ++drops;
                                    }});
    game.Put(kSummoner, {0, 0});
    const auto [article, function] = summoner();
    ASSERT_TRUE(function);
    EXPECT_TRUE(article->GetBTBase()->Parameter(BTConstant::EnableSummonerDragon));
    EXPECT_EQ(function->CallsLeft(), 0);
    EXPECT_EQ(article->GetBTBase()->Parameter(BTConstant::EnableSummonerCount), 0);
    EXPECT_EQ(drops, 0) << "no homeland person is free to come";
    EXPECT_FALSE(function->SummonerDragon()) << "the calls are used up";
    game.Quit();
  });
  MapGame game(setup);
  const auto [article, function] = summoner();
  ASSERT_TRUE(function);
  EXPECT_EQ(function->CallsLeft(), 0);
  EXPECT_FALSE(function->SummonerDragon());
}

}  // namespace
}  // namespace fern
