#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "activities/operational_activities.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "outpost/outpost_proxy.h"
#include "pass/pass_config.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tests/safety/kill_scenes.h"
#include "tests/safety/random_play.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/order_uses.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// A thousand gestures by default; FERN_MONKEY_GESTURES asks for another number, such as a long run by hand.
int Gestures() {
  const char* wanted = std::getenv("FERN_MONKEY_GESTURES");
  return wanted ? static_cast<int>(TryParseLong(wanted).value_or(0)) : 1000;
}

// The player leaves and comes back with the wall clock set back, as a phone's owner can.
void AwayWithTheClockBack(Playtest& game, double seconds) {
  platform::Clock::SetUnixMilliseconds(platform::Clock::UnixMilliseconds() - static_cast<int64_t>(seconds * 1000));
  game.Away(1);
}

// Gestures, some of them a button's tap as a player finds their way into the windows and the other modes, and then
// now and then a short pause, a long time away, or time away with the clock set back. Each view that opens is
// counted.
void Burst(Playtest& game, std::mt19937_64& random, int gestures, std::map<std::string, int>& opened) {
  std::set<std::string> open;
  for (const std::string& view : OpenViews()) open.insert(view);
  const auto look = [&] {
    std::set<std::string> now;
    for (const std::string& view : OpenViews()) {
      if (!open.contains(view)) ++opened[view];
      now.insert(view);
    }
    open = std::move(now);
  };
  // About one gesture in five is a button's tap, and now and then a chest on the map is opened.
  for (int gesture = 0; gesture < gestures; ++gesture) {
    if (random() % 5 == 0 && TapAButton(game, random)) {
      game.Frames(1 + static_cast<int>(random() % 10));
    } else if (random() % 200 == 0 && TapAChest(game, random)) {
      game.Frames(1 + static_cast<int>(random() % 10));
    } else {
      game.Monkey(1);
    }
    look();
  }
  switch (random() % 8) {
    case 0: game.Away(std::uniform_real_distribution<double>(0.1, 30)(random)); break;
    case 1: game.Away(std::uniform_real_distribution<double>(60, 3 * 86400)(random)); break;
    case 2: AwayWithTheClockBack(game, std::uniform_real_distribution<double>(1, 2 * 86400)(random)); break;
    default: break;
  }
}

// What stands on the map and is of no more use: it merges into nothing, does nothing of its own (every article can be
// stolen, which is no use to the player), sells for nothing, and is no part of an order.
std::vector<std::string> DeadEnds() {
  if (!GameServer::GetInstance().spriteProxy) return {};
  const std::set<int> ordered = ArticlesThatOrdersUse();
  std::vector<std::string> found;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->MonitorDead()) continue;
    const NormalArticleTableData& row = article->TableData();
    const auto next = TableDatas::GetData("table_merge", article->TableID(), "OutputStandardID");
    const bool merges = row.EnableMerge && next && TryParseInt(*next).value_or(-1) > 0;
    const bool works = (article->ArticleFunction & ~GameConstants::ARTICLE_FUNCTION_STEAL) != 0;
    if (!merges && !works && row.Price_heroicInstance <= 0 && !ordered.contains(article->TableID()))
      found.push_back(ToText(article->TableID()));
  }
  return found;
}

constexpr int kDay = 86400;
constexpr int kScoreRanking = 3201;
constexpr int kLevelRace = 3501;
constexpr int kRankingPoints = 1034;    // the drop of the ranking's points that a merge gives
constexpr int kRankingPointsBuff = 64;  // and the buff that it comes with
constexpr int kRaceFirstLevel = 301;

// The monkey's player comes to the game two days before the pass's first season, while it is announced; the activities
// run from then on. The score ranking and the level race run a day at a time, the second half of each for their
// rewards, so that the monkey's times away pass their ends and a visit can find their reward windows.
void ScheduleForTheMonkey(const std::filesystem::path& folder) {
  Playtest::StayClosed(folder, -2.0 * kDay);
  const std::filesystem::path file = folder / "services" / "activities.json";
  nlohmann::json schedule = nlohmann::json::parse(platform::Files::Read(file).value_or(""));
  for (nlohmann::json& activity : schedule["activities"]) {
    activity["anchor"] = activity["anchor"].get<int64_t>() - 2 * kDay;
    const int id = activity["act_id"].get<int>();
    if (id != kScoreRanking && id != kLevelRace) continue;
    activity["period"] = kDay;
    activity["preview"] = 0;
    activity["start"] = 0;
    activity["reward"] = kDay / 2;
    activity["close"] = kDay;
  }
  platform::Files::Write(file, schedule.dump());
}

// Past the first outpost, so that the world map is open too: its last plan passed and the second outpost opened, as
// the pass of that plan leaves them.
void PassTheFirstOutpost() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  outposts->PlanId(1)->SetData(108);
  outposts->ChapterData(2)->statu = 1;
}

// What the player did in the first session of the ranking and the race, so that their ends have something to pay:
// merges' points enough to join the ranking, as the map counts a drop of them, and the race's first level won, as
// the level records it.
void JoinTheRankingAndTheRace(Playtest& first) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  LevelActivityControl& race = *GameServer::GetInstance().player->levelActivityControl;
  first.WaitUntil("the ranking and the race",
                  [&] { return activities.Bundle(kScoreRanking) && race.ActivityIsStart(); });
  DropEntityData points;
  points.DropItem(kRankingPoints, 0, ScoreRankStorageProxy::JoinScore());
  points.activityBuffId = kRankingPointsBuff;
  points.activityId = kScoreRanking;
  Notify(MSG_DROP_ILLUSORY, points, Cell(0), Vec3(0));
  race.SetOnGoingLevel(true, kRaceFirstLevel);
  race.SetLevelCurrUseTime(kRaceFirstLevel, 100);
  race.OnLevelComplete(kRaceFirstLevel, 3);
}

// Seeded random gestures with pauses and clock jumps both ways, by a player who has every mode and feature open and
// every activity running, so that the gestures also fall in their windows and maps. The driver throws on any error
// that the game logs; the sanitizers watch for the rest. FERN_MONKEY_SEED plays another seed, for a long run in
// pieces.
TEST(Monkey, RandomGesturesPausesAndClockJumpsLeaveTheGameWhole) {
  const char* seedWanted = std::getenv("FERN_MONKEY_SEED");
  const uint64_t kSeed = seedWanted ? static_cast<uint64_t>(TryParseLong(seedWanted).value_or(13)) : 13;
  constexpr int kBurst = 50;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  PrepareForEveryMode(folder);
  ScheduleEveryActivity(folder);
  ScheduleForTheMonkey(folder);
  // A first session, in which the check-in opens for this player as for any whose island has loaded with it.
  InAnotherRun([&] {
    Playtest first({.dataFolder = folder, .seed = kSeed, .checkIn = true});
    first.Start();
    OpenEveryMode();
    PassTheFirstOutpost();
    JoinTheRankingAndTheRace(first);
    first.Wait(5);
  });
  Playtest game({.dataFolder = folder, .seed = kSeed});
  game.Start();
  ASSERT_TRUE(PlayerHelper::outpost()->IsFirstOutpostIsComplete());
  const WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
  game.WaitUntil("the pass's season", [&] { return pass.HasPass(); });
  ASSERT_EQ(pass.CurPassBundle()->PassState, PassState::PRE);
  std::mt19937_64 random(kSeed);
  // A card owed from the first session comes back at this start, and the map stands still under it: the monkey puts
  // its articles with the windows shut, as its gestures do.
  for (int round = 0; round < 10; ++round) {
    UIManager::GetInstance().CloseAll();
    game.Wait(0.5f);
  }
  for (const int tableId :
       {kSeedling, kSeedling, kSeedling, kPlot, kWheat, kPine, kLockedChest, kWoodenChest, kChoiceEgg, kTreasureBox}) {
    if (const std::optional<Cell> cell = FreeCell(random)) game.Put(tableId, *cell);
  }
  game.Wait(3);
  const int gestures = Gestures();
  std::map<std::string, int> opened;
  std::set<std::string> deadEnds;
  int deadEndChecks = 0;
  int done = 0;
  const auto began = std::chrono::steady_clock::now();
  try {
    for (; done < gestures; done += kBurst) {
      // A long run by hand says how far it has come, so that one cut short still tells something.
      if (done > 0 && done % 1000 == 0) {
        std::string views;
        for (const auto& [view, times] : opened) views += Format(" {0}:{1}", view, times);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
        std::string now;
        for (const std::string& view : OpenViews()) now += ' ' + view;
        std::fprintf(stderr, "monkey: %d gestures in %llds, in state %d with%s open; %zu views opened:%s\n", done,
                     static_cast<long long>(seconds.count()), GameControl::GetCurrentStateId(), now.c_str(),
                     opened.size(), views.c_str());
      }
      Burst(game, random, std::min(kBurst, gestures - done), opened);
      // The monkey wanders into the other modes too; what stands on the new homeland is looked at whenever it is back.
      if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE) {
        ++deadEndChecks;
        for (const std::string& id : DeadEnds()) deadEnds.insert(id);
      }
    }
    game.Wait(2);
  } catch (const Error& error) {
    FAIL() << Format("seed {0}, within gestures {1} to {2}: {3}", kSeed, done, done + kBurst, error.what());
  }
  std::printf("%d gestures, seed %llu; the views that opened, and how often:\n", gestures,
              static_cast<unsigned long long>(kSeed));
  for (const auto& [view, times] : opened) std::printf("  %-36s %d\n", view.c_str(), times);
  RecordProperty("views_opened", static_cast<int>(opened.size()));
  std::printf("the new homeland looked over for dead ends %d times\n", deadEndChecks);
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_HEROIC_INSTANCE) {
    for (const std::string& id : DeadEnds()) deadEnds.insert(id);
  }
  std::string names;
  for (const std::string& id : deadEnds) names += id + ' ';
  EXPECT_TRUE(deadEnds.empty()) << "articles that can neither merge, nor be used, nor be sold: " << names;
}

// A phone can keep the game suspended for weeks without ending it; maps opened after that seed their randomness from
// the time since start-up, which has then outgrown an int in milliseconds. The long monkey run found this.
TEST(Monkey, AMapOpensAfterASessionOfAMonth) {
  Playtest game({.offline = true});
  platform::Clock::Advance(30 * 86400.0);
  game.Start();
  game.Monkey(20);
}

// A player who holds the pass's golden track opens the shop's goods page, whose refresh row shows the buff that the
// track gives. The long monkey run found the badge's label sought by a path from the window, which failed on every
// such visit.
TEST(Monkey, TheShopsGoodsPageShowsTheBuffOfThePasssGoldenTrack) {
  MapGame game({.files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}},
                .offline = false});
  WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
  game.WaitUntil("the season", [&] { return pass.HasPass(); });
  pass.CurPassBundle()->PassData->isVip = true;
  ASSERT_TRUE(pass.IsVip());
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(1);
  game.Tap("UIHeroInstanceView/btn_Shop");
  constexpr char kGoodsTab[] = "UIShopView_new/Panel/Bg/TabBar/TabItem_10";
  const auto cardsIn = [&] { return game.Find(kGoodsTab)->GetComponent<platform::Toggle>()->Interactable(); };
  game.Wait(0.5f);
  game.WaitUntil("the first page's cards", cardsIn);
  game.Tap(kGoodsTab);
  game.Wait(0.5f);
  const Ref<platform::Node> badge = game.Find("UIShopView_new/RefreshPart/UIPassVipBuffPart");
  ASSERT_TRUE(badge && badge->ActiveInHierarchy());
  // In whole percent, as the pass counts it: the fraction turned back into a percent lost one (-19% for -20%).
  EXPECT_EQ(game.Find("UIShopView_new/RefreshPart/UIPassVipBuffPart/text")->GetComponent<platform::Text>()->GetText(),
            Format("{0}%", pass._ShopBuff()));
}

}  // namespace
}  // namespace fern
