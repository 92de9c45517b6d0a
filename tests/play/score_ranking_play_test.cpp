#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "account/user.h"
#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "ranking/score_rank_server_data.h"
#include "ranking/score_rank_storage_proxy.h"
#include "ranking/views/ui_score_rank_view.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/screens.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;
using namespace GameConstants;

constexpr int kRanking = 3201;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;

// The score ranking, running from ten seconds before the game starts for two hours, then an hour of rewards.
// With `busyBuilders`, the buff activity runs beside it for as long.
std::filesystem::path Scheduled(bool busyBuilders = false) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array({{{"act_id", kRanking},
                                                      {"type", 2},
                                                      {"line_id", 320100},
                                                      {"level_id", 9998},
                                                      {"anchor", kFirstMorning - 10},
                                                      {"period", 7 * 24 * kHour},
                                                      {"preview", 0},
                                                      {"start", 0},
                                                      {"reward", 2 * kHour},
                                                      {"close", 3 * kHour}}});
  if (busyBuilders) {
    activities.push_back({{"act_id", 3301},
                          {"type", 3},
                          {"line_id", 330100},
                          {"level_id", 9998},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", 0},
                          {"reward", 2 * kHour},
                          {"close", 3 * kHour}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

constexpr int kRose = 20105;  // the fifth of its chain: each merge of it scores four
constexpr int kCopperCoin = 20701;

ScoreRankStorageProxy& Store() { return *GameServer::GetInstance().player->scoreRankStorageProxy; }

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// The merge points of the ranking, as the map counts a drop of them.
void Score(int points) {
  DropEntityData drop;
  drop.DropItem(1034, 0, points);
  drop.activityBuffId = 64;
  drop.activityId = kRanking;
  Notify(MSG_DROP_ILLUSORY, drop, Cell(0), Vec3(0));
}

// The ranking's points as the activity has counted them.
int Points() {
  const Ptr<ActivityBundle> bundle = GameServer::GetInstance().operationalActivities->Bundle(kRanking);
  return bundle && bundle->ActivityData ? bundle->ActivityData->activityScore : 0;
}

// A meadow large enough for the roses and what their merges leave.
std::string WideMeadow() {
  std::string level = "camera at=0,0 size=6 min=-10,-10 max=10,10\ngrid\n";
  for (int row = 0; row < 15; ++row) level += "  g g g g g g g g g g g g g g g\n";
  return level + "g dead=tile_dead_1 ground=tile_grass_1\n";
}

// The level-up popup and what comes with it (new recipes, tasks, a feature that opens, a find for the book) are tapped
// away, and an offer pack is closed, or given up when it is offered only once.
void PutAwayPopups(MapGame& game) {
  for (int round = 0; round < 4; ++round) {
    for (const auto& [view, close] : PopupsAfterAMerge()) {
      if (!Open(view)) continue;
      game.Wait(1.5f);
      if (Open(view)) game.Tap(close);
      game.Wait(1);
    }
  }
}

// Five roses in a free row, the last dragged onto the fourth: two merges at once.
void MergeFiveRoses(MapGame& game) {
  const Cell row = FreeRowStart(6);
  for (const int x : {0, 1, 2, 3, 5}) game.Put(kRose, row + Cell(x, 0));
  PutAwayPopups(game);
  game.Drag(row + Cell(5, 0), row + Cell(3, 0));
  game.Settle();
  PutAwayPopups(game);
}

// The names that the list's rows show for the player, among those on screen.
std::vector<std::string> OwnNamesShown(MapGame& game) {
  std::vector<std::string> names;
  for (const Ref<platform::Text>& text :
       game.Find("UIScoreRankView/Panel/BG/Join")->GetComponentsInChildren<platform::Text>()) {
    const Ref<platform::Node> row = text->GetNode().Parent();
    const Ref<platform::Node> own = row ? row->Find("BG2") : nullptr;
    if (text->GetNode().Name() == "NameText" && own && own->ActiveInHierarchy()) names.push_back(text->GetText());
  }
  return names;
}

// The list page's rows as they stand, and the player's own place among them.
int OwnPlace(ScoreRankJoinView& page) {
  for (const RankItemData& row : page.Presenter().DataList()) {
    if (row.isSelf) return row.scoreRank.ranking;
  }
  return 0;
}

ScoreRankJoinView* ListPage() {
  const Ptr<UIScoreRankView> view =
      UIManager::GetInstance().GetPanelView(UIDefine::UIScoreRankView).As<UIScoreRankView>();
  return view && view->StateMachine() ? dynamic_cast<ScoreRankJoinView*>(view->StateMachine()->Current()) : nullptr;
}

struct Bubbles : Object {
  std::vector<std::vector<BubbleItem>> dropped;
  Subscriptions subscriptions;
  Bubbles() {
    subscriptions.Add(MSG_DROP_BUBBLE_ITEM, {this, [this](int bubble, std::vector<BubbleItem> items, Vec3) {
                                               if (bubble == 10) dropped.push_back(items);
                                             }});
  }
};

// The window's words say where merges score, away from Home Island: the ranking's points come with the merge buff, so
// on the Old Homeland they come while Busy Builders lends it there, and on Pets' Island never.
TEST(ScoreRankingInPlay, MergesAwayFromHomeIslandScoreAsItsWindowSays) {
  struct Case {
    const char* name;
    int level;
    bool busyBuilders;
    int points;
  };
  for (const Case& c : {Case{"the Old Homeland, Busy Builders running", HomeLandLevelID, true, 8},
                        Case{"the Old Homeland, the ranking alone", HomeLandLevelID, false, 0},
                        Case{"Pets' Island, Busy Builders running", PetsEdenLevelID, true, 0}}) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = Scheduled(c.busyBuilders);
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .offline = false});
      game.Start();
      game.WaitUntil("the ranking", [] {
        return Points() == 0 && GameServer::GetInstance().operationalActivities &&
               GameServer::GetInstance().operationalActivities->Bundle(kRanking);
      });
      Notify(MSG_GAME_LEVELTOLEVEL, c.level);
      const int state = c.level == HomeLandLevelID ? GAME_STATE_LEVEL_HOMELAND : GAME_STATE_PETS_EDEN;
      game.WaitUntil("the map", [&] { return GameControl::GetCurrentStateId() == state; }, 60);
      game.Wait(3);
      for (const auto& [view, close] : PopupsAfterAMerge()) {
        if (Open(view)) game.Tap(close);
      }
      const Cell row = FreeRowStart(6);
      for (const int x : {0, 1, 2, 3, 5}) game.Put(kRose, row + Cell(x, 0));
      game.Wait(1);
      game.Drag(row + Cell(5, 0), row + Cell(3, 0));
      game.Wait(3);
      ASSERT_LT(CountOf(kRose), 5) << "merged";
      EXPECT_EQ(Points(), c.points) << c.name;
    });
  }
  LoadTables();
  EXPECT_THAT(
      Localize("合成大师积分来源"),
      testing::AllOf(testing::StartsWith("Each merge on Home Island scores"),
                     testing::HasSubstr("While the Busy Builders event runs, merges in the Old Homeland score too."),
                     testing::HasSubstr("Other islands")));
}

// Merging on the island while the ranking runs scores its points: the player joins once they reach the joining score,
// stands on the list behind exactly those who have more, and merging on past the rival above moves them up a place.
TEST(ScoreRankingInPlay, MergingScoresPointsThatPutThePlayerOnTheListAndPastARival) {
  const std::filesystem::path folder = Scheduled();
  MapGame game({.level = WideMeadow(), .dataFolder = folder, .offline = false});
  game.WaitUntil("the ranking's gate", [&] {
    try {
      const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Rank");
      return gate && gate->ActiveInHierarchy();
    } catch (const Error&) {
      return false;  // not made yet
    }
  });
  game.Away(kHour);  // the rivals are half way to their final scores

  MergeFiveRoses(game);
  EXPECT_EQ(Points(), 8) << "four for each of the two merges";
  EXPECT_FALSE(Open(UIDefine::UIScoreRankView)) << "below the joining score";
  // Coins are prizes, not one of the island's own chains: merging them scores nothing.
  const Cell coins = FreeRowStart(4);
  const int coinsBefore = game.CountOf(kCopperCoin);
  for (const int x : {0, 1, 3}) game.Put(kCopperCoin, coins + Cell(x, 0));
  PutAwayPopups(game);
  game.Drag(coins + Cell(3, 0), coins + Cell(1, 0));
  game.Settle();
  PutAwayPopups(game);
  ASSERT_EQ(game.CountOf(kCopperCoin), coinsBefore) << "merged";
  EXPECT_EQ(Points(), 8) << "a coin merge scores nothing";
  // Below the joining score, the ranking's window says which merges score.
  game.Tap("UIActivityGateView/ActivityGate_Rank/Btn");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIScoreRankView); });
  game.Wait(1);
  const Ref<platform::Node> how = game.Find("UIScoreRankView/Panel/BG/UnJoin/HowText");
  ASSERT_TRUE(how && how->ActiveInHierarchy());
  EXPECT_EQ(how->GetComponent<platform::Text>()->GetText(),
            "Each merge on Home Island scores: 1 point for the first two of a chain, 2 for the next two, 4 above.\n"
            "While the Busy Builders event runs, merges in the Old Homeland score too.\n"
            "Other islands, gems, boxes, eggs and the coins for gold beans score nothing.");
  game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
  game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });
  while (Points() < Store().JoinScore()) MergeFiveRoses(game);
  game.WaitUntil("the list, which opens by itself on joining", [] { return ListPage() != nullptr; });
  game.WaitUntil("the rows", [] { return !ListPage()->Presenter().DataList().empty(); });

  const auto rows = [] { return ListPage()->Presenter().DataList(); };
  const int first = OwnPlace(*ListPage());
  ASSERT_GT(first, 1) << "some rivals have more";
  int better = 0;
  for (const RankItemData& row : rows()) {
    if (row.isSelf) EXPECT_EQ(row.scoreRank.score, Points()) << "the list shows the points merged";
    better += !row.isSelf && row.scoreRank.score > Points() ? 1 : 0;
  }
  EXPECT_EQ(first, better + 1) << "behind everyone who has more";
  game.Wait(1);
  EXPECT_THAT(OwnNamesShown(game), testing::Contains("You")) << "a player without a nickname";
  // The grading's badge opens the gradings' window.
  game.Tap("UIScoreRankView/Panel/BG/Grading/IconBG/GradingIcon");
  game.WaitUntil("the gradings' window", [] { return Open(UIDefine::UIScoreRankGradingView); });
  game.TapAt(Vec2(12, 12));  // on the dim round it, which dismisses it
  game.WaitUntil("the gradings' window closes", [] { return !Open(UIDefine::UIScoreRankGradingView); });
  std::string rival;
  int rivalScore = 0;
  for (const RankItemData& row : rows()) {
    if (row.scoreRank.ranking == first - 1)
      std::tie(rival, rivalScore) = std::pair(row.scoreRank.user_id, row.scoreRank.score);
  }
  ASSERT_FALSE(rival.empty());
  game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
  game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });

  // A little more than the rival had, as the rivals also move on with the clock.
  while (Points() <= rivalScore + 4) MergeFiveRoses(game);
  game.Tap("UIActivityGateView/ActivityGate_Rank/Btn");
  game.WaitUntil("the list again", [&] { return ListPage() != nullptr && OwnPlace(*ListPage()) < first; });
  const int now = OwnPlace(*ListPage());
  for (const RankItemData& row : rows()) {
    if (row.scoreRank.user_id == rival) EXPECT_GT(row.scoreRank.ranking, now) << "the rival passed is behind";
  }
  game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
  game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });
}

// Joining puts the player on the group's list at the place their score earns; passing rivals moves them up; in the
// reward phase the reward by place arrives once, also after a restart, and the grading moves by the final place.
TEST(ScoreRankingInPlay, APlayerJoinsClimbsAndIsPaidOnceForTheFinalPlace) {
  const std::filesystem::path folder = Scheduled();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder, .offline = false});
    game.WaitUntil("the ranking's gate", [&] {
      try {
        const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Rank");
        return gate && gate->ActiveInHierarchy();
      } catch (const Error&) {
        return false;  // not made yet
      }
    });
    EXPECT_EQ(Store().GetRank(kRanking), 50) << "not joined yet";
    game.Away(kHour);  // the rivals are half way to their final scores

    Score(10);
    game.Wait(1);
    EXPECT_FALSE(Open(UIDefine::UIScoreRankView)) << "below the joining score";
    game.Tap("UIActivityGateView/ActivityGate_Rank/Btn");
    game.WaitUntil("the ranking's window", [] { return Open(UIDefine::UIScoreRankView); });
    EXPECT_TRUE(game.Find("UIScoreRankView/Panel/BG/UnJoin")->ActiveInHierarchy());
    game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
    game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });

    Score(30);  // reaches the threshold: joined, and the window opens by itself
    game.WaitUntil("the list", [] { return ListPage() != nullptr; });
    const int first = OwnPlace(*ListPage());
    ASSERT_EQ(ListPage()->Presenter().DataList().size(), 50u);
    ASSERT_GT(first, 1);
    int better = 0;
    for (const RankItemData& row : ListPage()->Presenter().DataList()) better += row.scoreRank.score > 40 ? 1 : 0;
    EXPECT_EQ(first, better + 1) << "behind everyone who has more";
    EXPECT_EQ(Store().GetRank(kRanking), first);
    game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
    game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });

    Score(2000);  // past every rival
    game.Wait(1);
    game.Tap("UIActivityGateView/ActivityGate_Rank/Btn");
    game.WaitUntil("the list again", [] { return ListPage() != nullptr && OwnPlace(*ListPage()) == 1; });
    game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
    game.WaitUntil("the window closes", [] { return !Open(UIDefine::UIScoreRankView); });

    // The reward phase: the window comes by itself, the reward window hands the place's goods over at once.
    Bubbles bubbles;
    game.Away(kHour);
    game.WaitUntil("the reward window", [] { return Open(UIDefine::UIScoreRankRewardView); }, 60);
    EXPECT_TRUE(Store().GetEntity(kRanking).RewardReceive);
    EXPECT_EQ(bubbles.dropped.size(), 1u) << "the first place's goods, in one bubble";
    game.Wait(1);
    game.TapAt(Vec2(40, 40));  // beside the window
    game.WaitUntil("the grading's move", [] { return Open(UIDefine::UIScoreRankGradingChangeView); });
    EXPECT_EQ(Store().Grading(), 2) << "the first place moves up";
    game.Wait(1);
    game.Tap("UIScoreRankGradingChangeView/Panel/BG/Close");
    game.WaitUntil("it closes", [] { return !Open(UIDefine::UIScoreRankGradingChangeView); });
    // The stages reached were received as the list showed in the reward phase; they land as the window closes.
    game.Tap("UIScoreRankView/Panel/BG/CloseBtn");
    game.WaitUntil("the ranking closes", [] { return !Open(UIDefine::UIScoreRankView); });
    game.Wait(2);
    EXPECT_EQ(bubbles.dropped.size(), 2u);
  });

  Bubbles bubbles;
  MapGame game({.dataFolder = folder, .offline = false});
  game.Wait(5);
  EXPECT_FALSE(Open(UIDefine::UIScoreRankRewardView)) << "paid once";
  EXPECT_TRUE(bubbles.dropped.empty());
  EXPECT_EQ(Store().Grading(), 2);
}

// The final place moves the grading by the rule of the reward row (RankUp 10, RankKeep 30): up to 10 up, from 40 on
// down, between them kept; a player never listed (place 0) stays; the ladder's ends hold.
TEST(ScoreRankingInPlay, TheFinalPlaceMovesTheGradingUpKeepsItOrMovesItDown) {
  MapGame game;
  ScoreRankStorageProxy& store = Store();
  store.ActivityId = kRanking;
  store.GetEntity(kRanking).GroupIds = "72003:320100";
  const std::tuple<int, int, int> cases[] = {{3, 10, 4}, {3, 11, 3}, {3, 39, 3}, {3, 40, 2},
                                             {3, 0, 3},  {1, 45, 1}, {8, 1, 8}};
  for (const auto& [before, place, after] : cases) {
    store.SetGrading(before);
    store.GetEntity(kRanking).Rank = place;
    UIManager::GetInstance().Open(UIDefine::UIScoreRankGradingChangeView);
    game.WaitUntil("the grading's move", [] { return Open(UIDefine::UIScoreRankGradingChangeView); });
    EXPECT_EQ(store.Grading(), after) << "from " << before << " at place " << place;
    game.Wait(0.5f);
    game.Tap("UIScoreRankGradingChangeView/Panel/BG/Close");
    game.WaitUntil("it closes", [] { return !Open(UIDefine::UIScoreRankGradingChangeView); });
    EXPECT_EQ(store.Grading(), after) << "moved once";
  }
}

// Where a piece of the interface stands on the screen.
Rect OnScreen(const platform::Node& node) {
  const Rect bounds = platform::RectLayout::Of(node)->WorldBounds();
  const platform::Camera& camera = *UIManager::GetInstance().UICamera();
  return Rect::FromCorners(Vec2(camera.WorldToScreenPoint(Vec3(bounds.Min(), 0))),
                           Vec2(camera.WorldToScreenPoint(Vec3(bounds.Max(), 0))));
}

// A group of fifty in which the player stands at this place, sent down as the list's reply.
void ListedAt(int place) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  ServerActivityDatas open{.server_timestamp = now};
  open.open.push_back({.act_id = kRanking,
                       .line_id = kRanking * 100,
                       .play_number = 3,
                       .preview_time = now - 2 * kHour,
                       .start_time = now - kHour,
                       .reward_time = now + 36 * kHour,
                       .close_time = now + 60 * kHour});
  activities.CheckActivity(open);
  activities.Bundle(kRanking)->ActivityData->activityScore = 1600 - place * 30;
  ScoreRankServerEntityData result{.info = ScoreRankCountInfo{.ttl = 540}, .rankingList = std::vector<ScoreRank>{}};
  for (int i = 1; i <= 50; ++i) {
    result.rankingList->push_back({.user_id = i == place ? std::string(User::GetUID()) : Format("r{0}", i),
                                   .nick_name = Format("Rival {0}", i),
                                   .head_icon_id = 1,
                                   .ranking = i,
                                   .rank = 2,
                                   .score = 1600 - i * 30,
                                   .group_id = "72002:320100"});
  }
  Store().GetEntity(kRanking).Join = true;
  Store().AddServerData(kRanking, ScoreRankServerData{.code = 200, .result = result});
}

// The list shows four rows and the player's own row pinned at its edge while that row is scrolled away: the pinned
// copy stands outside the list, never over a row of it, and goes once the row itself comes into sight.
TEST(ScoreRankingInPlay, TheOwnRowIsPinnedBesideTheListAndNeverOverItsRows) {
  MapGame game;
  ListedAt(34);
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = GameServer::GetInstance().operationalActivities->Bundle(kRanking);
  UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
  game.WaitUntil("the ranking", [] { return Open(UIDefine::UIScoreRankView); });
  const Ptr<UIScoreRankView> view =
      UIManager::GetInstance().GetPanelView(UIDefine::UIScoreRankView).As<UIScoreRankView>();
  view->StateMachine()->ChangeState(RankState::Join);
  game.Wait(1);
  const std::string join = "UIScoreRankView/Panel/BG/Join/";
  const Ref<platform::Node> list = game.Find(join + "ScrollView");
  const Rect sight = OnScreen(*list);
  const Ref<platform::Node> self = game.Find(join + "Self");
  ASSERT_GT(self->ChildCount(), 0);
  const Ref<platform::Node> pinned = self->Child(0);
  // Where each place's row stands, of those wholly or partly in sight.
  const auto placesInSight = [&] {
    std::vector<int> places;
    for (const Ref<platform::Text>& text : list->GetComponentsInChildren<platform::Text>()) {
      if (text->GetNode().Name() != "NameText" || !text->GetNode().ActiveInHierarchy()) continue;
      const Rect row = OnScreen(*text->GetNode().Parent());
      const std::string name = text->GetText();
      const int place = name.starts_with("Rival ") ? ParseInt(name.substr(6)) : 34;  // the player's own name
      if (row.Max().y > sight.Min().y + 1 && row.Min().y < sight.Max().y - 1) places.push_back(place);
    }
    std::ranges::sort(places);
    return places;
  };
  const auto scrollTo = [&](float position) {
    list->GetComponent<platform::ScrollView>()->SetNormalizedPosition(Vec2(0, position));
    game.Wait(0.5f);
  };

  // Opened, the list stands at the player's own row.
  EXPECT_THAT(placesInSight(), testing::Contains(34));
  EXPECT_FALSE(pinned->ActiveInHierarchy()) << "the row itself is in sight";
  // At the top, places 1 to 4 are in sight, and the player's row is pinned below the list.
  scrollTo(1);
  EXPECT_THAT(placesInSight(), testing::ElementsAre(1, 2, 3, 4));
  ASSERT_TRUE(pinned->ActiveInHierarchy());
  EXPECT_LT(OnScreen(*pinned).Max().y, sight.Min().y + 1) << "below the list, over none of its rows";
  // At the bottom, the row is pinned above the list.
  scrollTo(0);
  ASSERT_TRUE(pinned->ActiveInHierarchy());
  EXPECT_GT(OnScreen(*pinned).Min().y, sight.Max().y - 1) << "above the list, over none of its rows";
  // Scrolled by hand so that its row just comes into sight at the bottom of the list, the pinned copy goes.
  for (float position = 1; position > 0; position -= 0.005f) {
    list->GetComponent<platform::ScrollView>()->SetNormalizedPosition(Vec2(0, position));
    game.Wait(0.1f);
    const std::vector<int> places = placesInSight();
    if (std::ranges::find(places, 34) == places.end()) {
      EXPECT_TRUE(pinned->ActiveInHierarchy()) << "at " << position;
      continue;
    }
    EXPECT_FALSE(pinned->ActiveInHierarchy()) << "with its row in sight at " << position;
    break;
  }
}

}  // namespace
}  // namespace fern
