/*
 * Checks summoners and their records on a running map while the homeland is not held. One test
 * places a summoner and finds that its calls bring nobody; the other wins a level by a merge,
 * checks the order of the messages, then releases records by level. Both replace table rows
 * through MapGame, subscribe before the action they watch, and let the map settle before reading
 * the results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/messages.h"
#include "heroes/summon/sprite_summoner_function.h"
#include "heroes/summon/summon_proxy.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "progression/level_conditions_manager.h"
#include "ranking/level_activity_control.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;

constexpr int kSprig = 20101;
constexpr int kSquirrel = 40101;  // a helper, a person of the homeland

SummonProxy& Summons() { return *GameServer::GetInstance().player->summonProxy; }

// Gives one entry for each record, in list order and with duplicates kept, so a test can see both
// which records went and which stayed.
std::vector<int> LevelsOfTheRecords() {
  std::vector<int> levels;
  for (const Ptr<SummonItemData>& item : Summons().Data().itemDataList) levels.push_back(item->summonLevelId);
  return levels;
}

// A missing link anywhere on the way to the list counts as 0, so 0 alone does not tell an empty
// save from an absent one.
size_t PeopleIn(const Ptr<LevelPersistentController>& save) {
  return save && save->data && save->data->spriteArchiveData ? save->data->spriteArchiveData->CharacterDataList.size()
                                                             : 0;
}

// The homeland's own save is in the level cache with a free helper in it, yet the cache never counts the homeland as
// held: a new summoner uses up its calls and nobody comes, so nothing is recorded.
TEST(SummonInPlay, ASummonerFindsNoHomelandAndCallsNobody) {
  // The row turns the sprig into a summoner with two calls, the two that must be used up below.
  MapGame game({.rows = {{"table_article",
                          Format("id,ArticleFunction,CallDragonCount\n{0},{1},2", kSprig, ARTICLE_FUNCTION_SUMMON)}}});
  ILevelCacheProxy& levels = *GameServer::GetInstance().levelPersist;
  levels.LoadLevel(HomeLandLevelID);
  const Ptr<Persistence::Level> homeland = levels.GetLevel(HomeLandLevelID);
  ASSERT_TRUE(homeland && homeland->isLoaded);
  const Ptr<CharacterSpriteData> helper = Make<CharacterSpriteData>();
  helper->ID = kSquirrel;
  helper->StorageSpriteID = 77;
  homeland->dataController->data->spriteArchiveData->AddData(helper);
  // Proves the setup: a helper is there to be called, so the lack of a summon cannot be put down
  // to an empty homeland.
  ASSERT_EQ(PeopleIn(homeland->dataController), 1u);

  // The save was loaded, as isLoaded showed above, yet the cache does not report the homeland as
  // held. homeland() returns another controller, with nobody in it, and the helper stays out of
  // reach.
  EXPECT_FALSE(levels.homelandLoaded());
  EXPECT_NE(levels.homeland(), homeland->dataController) << "the homeland is the blank stand-in";
  EXPECT_EQ(PeopleIn(levels.homeland()), 0u);

  const Ptr<Object> ear = Make<Object>();
  Subscriptions heard;
  int calls = 0;
  // Counts only drops whose source is a summoner, so that other drops on the map do not disturb
  // the result.
  heard.Add(MSG_DROP_ITEM_EVENT, {ear.Get(), [&calls](const DropEntityData& drop) {
                                    if (drop.sourceType == SPRITE_SOURCE_SUMMONER) ++calls;
                                  }});
  game.Put(kSprig, {0, 0});
  game.Settle();
  const Ptr<NormalArticle> summoner = game.ArticleAt({0, 0});
  ASSERT_TRUE(summoner);
  const auto function = summoner->GetFunction<SpriteSummonerFunction>(ARTICLE_FUNCTION_SUMMON);
  ASSERT_TRUE(function);
  // The calls are spent although they bring nobody: the count goes from 2 to 0 with no drop and no
  // record.
  EXPECT_EQ(function->CallsLeft(), 0) << "both calls are used up";
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Summons().Data().itemDataList.empty());
  EXPECT_FALSE(Summons().IsSummonerByStorage(helper->StorageSpriteID));
  EXPECT_EQ(game.CountOf(kSquirrel), 0);
}

// Winning a level announces the release just before the level's task message. The running map releases nobody while
// the homeland is not held, so every record stays; released by its level, exactly that level's records go.
TEST(SummonInPlay, ALevelsWinAnnouncesTheReleaseBeforeItsTask) {
  constexpr int kLevel = 500;
  // The level is completed by one article kSprig + 1, that is 20102, which a merge of three sprigs
  // makes.
  MapGame game({.rows = {{"table_article", Format("id,Score\n{0},5", kSprig)},
                         {"table_level", Format("id,Type,CompletedConditionType,CompletedConditionId,"
                                                "CompletedConditionNum,StarType,StarParameter1,StarParameter2,"
                                                "StarParameter3\n{0},2,2,{1},1,-1,0,0,0",
                                                kLevel, kSprig + 1)}}});
  Player& player = *GameServer::GetInstance().player;
  player.levelActivityControl->SetOnGoingLevel(true, kLevel);
  // Each call adds a record filed under its last argument, the level summoned to. The second and
  // fourth arguments are storage ids, and both count as summoned while the record lasts: 11 and
  // 501 here. The level under test sits between two records of the running map, so the removal
  // below has to pick out both ends.
  Summons().Summoner(kSquirrel, 11, HomeLandLevelID, 501, HeroicInstanceLevelID);  // onto the map that runs
  Summons().Summoner(kSquirrel + 1, 12, HomeLandLevelID, 502, kLevel);
  Summons().Summoner(kSquirrel + 2, 13, HomeLandLevelID, 503, HeroicInstanceLevelID);

  const Ptr<Object> ear = Make<Object>();
  Subscriptions heard;
  std::vector<std::string> told;
  heard.Add(MSG_SUMMONER_RELEASE, {ear.Get(), [&told] { told.push_back("release"); }});
  heard.Add(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE, {ear.Get(), [&told] { told.push_back("task"); }});
  // The conditions must exist before the merge that fulfils them.
  const Ptr<LevelConditionsManager> conditions = Make<LevelConditionsManager>(kLevel);
  // The gap at 2 keeps the third sprig apart from the other two, so nothing merges until it is
  // dragged from 3 onto 1.
  for (int x : {0, 1, 3}) game.Put(kSprig, {x, 0});
  EXPECT_TRUE(told.empty());
  game.Drag({3, 0}, {1, 0});
  game.Settle();
  ASSERT_TRUE(conditions->IsComplete());
  EXPECT_THAT(told, ElementsAre("release", "task"));
  // The release was announced, but all three records are still there in their old order.
  EXPECT_THAT(LevelsOfTheRecords(), ElementsAre(HeroicInstanceLevelID, kLevel, HeroicInstanceLevelID))
      << "no homeland, nobody goes home";

  // Removes the first and third records and keeps the middle one, so only 12 and 502 still count
  // as summoned. The id 14 was never recorded and serves as a control.
  Summons().ReleaseLevel(HeroicInstanceLevelID);
  EXPECT_THAT(LevelsOfTheRecords(), ElementsAre(kLevel));
  for (const auto& [storageId, away] : std::vector<std::pair<int64_t, bool>>{
           {11, false}, {501, false}, {13, false}, {503, false}, {12, true}, {502, true}, {14, false}}) {
    EXPECT_EQ(Summons().IsSummonerByStorage(storageId), away) << storageId;
  }
  conditions->Release();
}

}  // namespace
}  // namespace fern
