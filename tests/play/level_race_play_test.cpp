#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "base/errors.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ranking/level_activity_control.h"
#include "ranking/level_rank_data.h"
#include "ranking/messages.h"
#include "ranking/views/level_rank_view.h"
#include "ranking/views/ui_level_activity_view.h"
#include "services/stand_ins.h"
#include "shop/messages.h"
#include "tests/support/another_run.h"
#include "tests/support/arrival_windows.h"
#include "tests/support/daisy_dell.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

using platform::Files;
using namespace GameConstants;

constexpr int kRace = 3501;
constexpr int kBlossomLane = 301;  // the race's first level: two daisies from sprigs and seedlings, stars by time
constexpr int64_t kFirstMorning = 1'767'607'200;
constexpr int kHour = 3600;

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

LevelActivityControl& Race() { return *GameServer::GetInstance().player->levelActivityControl; }

constexpr char kMap[] = "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel";

std::string Slot(int index, std::string_view part) { return Format("{0}/btn_{1}/LevelBtn/{2}", kMap, index, part); }

bool Shown(Playtest& game, const std::string& path) { return game.Find(path)->ActiveInHierarchy(); }

void WaitForHome(Playtest& game) {
  game.WaitUntil("the new homeland", [] {
    return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE && IsOpen(UIDefine::UIHeroInstanceView);
  });
}

// The race's own window greets each start of the game while it runs, as these tests have it (the standard content
// leaves the race to its gate); its close button shuts it.
std::filesystem::path Greeting() {
  static const std::filesystem::path content = ArrivalWindowsContent({3501});
  return content;
}

void CloseRaceWindow(Playtest& game) {
  game.WaitUntil("the race's window", [] { return IsOpen(UIDefine::UILevelActivityView); });
  game.Wait(1);
  game.Tap("UILevelActivityView/Panel/BasePanel/CloseBtn");
  game.WaitUntil("the window closes", [] { return !IsOpen(UIDefine::UILevelActivityView); });
  game.Wait(1);
}

// Taps the race's gate on the new homeland and waits for its window.
void OpenRaceByItsGate(Playtest& game) {
  game.WaitUntil("the race's gate", [&] {
    try {
      const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Race");
      return gate && gate->ActiveInHierarchy();
    } catch (const Error&) {
      return false;  // not made yet
    }
  });
  game.Tap("UIActivityGateView/ActivityGate_Race/Btn");
  game.WaitUntil("the race's window", [] { return IsOpen(UIDefine::UILevelActivityView); });
  game.Wait(1);
}

// The stars that the race's gate counts, of those it asks for.
std::string GateCount(Playtest& game) {
  return game.Find("UIActivityGateView/ActivityGate_Race/Btn/Points/Text")->GetComponent<platform::Text>()->GetText();
}

// A win as the level would record it.
void Win(int level, int stars, float seconds) {
  Race().SetOnGoingLevel(true, level);
  Race().SetLevelCurrUseTime(level, seconds);
  Race().OnLevelComplete(level, stars);
}

LevelRankEntityData& Entry() { return Race().RunTimeData().levelRankData->GetEntity(kRace); }

UILevelActivityView* RaceWindow() {
  return dynamic_cast<UILevelActivityView*>(UIManager::GetInstance().GetPanelView(UIDefine::UILevelActivityView).Get());
}

bool OnTheList() {
  const UILevelActivityView* window = RaceWindow();
  return window && IsOpen(UIDefine::UILevelActivityView) &&
         const_cast<UILevelActivityView*>(window)->RankView().StateMachine()->CurrentState() == RankState::Join;
}

// The stage rewards on their way to the map, and the bubbles that carry goods onto it.
struct Goods : Object {
  std::vector<int> staged;  // the goods' ids, in the order they set off
  std::vector<std::vector<BubbleItem>> bubbles;
  Subscriptions subscriptions;
  Goods() {
    subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType, int id, int64_t, int, int, Vec3, Vec3) {
                                          staged.push_back(id);
                                        }});
    subscriptions.Add(MSG_DROP_BUBBLE_ITEM, {this, [this](int bubble, std::vector<BubbleItem> items, Vec3) {
                                               if (bubble == 10) bubbles.push_back(items);
                                             }});
  }
};

struct Flights : Object {
  std::vector<int> counts;
  Subscriptions subscriptions;
  Flights() {
    subscriptions.Add(MSG_COMMON_FLY_ANIMATION, {this, [this](UIAnimationInput input, Action<UIAnimationOutput>) {
                                                   counts.push_back(input.Count);
                                                 }});
  }
};

std::filesystem::path Scheduled() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json activities = nlohmann::json::array({{{"act_id", kRace},
                                                            {"type", 5},
                                                            {"line_id", 350100},
                                                            {"level_id", 9998},
                                                            {"anchor", kFirstMorning - 10},
                                                            {"period", 7 * 24 * kHour},
                                                            {"preview", 0},
                                                            {"start", 0},
                                                            {"reward", 2 * kHour},
                                                            {"close", 3 * kHour}}});
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

// The race opens its first level; winning it, entered as the race's map will enter it, posts the race's stars and
// time to the web service, keeps the best time, opens the next level and, at three stars, gives the slot to the harder
// level.
TEST(LevelRaceInPlay, AWonRaceLevelPostsItsStarsAndTimeAndOpensTheNext) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  EXPECT_TRUE(Race().LevelActivityLevelIsUnlocked(kBlossomLane));
  EXPECT_FALSE(Race().LevelActivityLevelIsUnlocked(302));
  CloseRaceWindow(game);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kBlossomLane));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
  WinLevel(game, kBlossomLane);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(2);

  EXPECT_EQ(Race().GetLevelTotalStarNum(kBlossomLane), 3);
  const float best = Race().GetMinUseTime(kBlossomLane);
  EXPECT_GT(best, 0);
  EXPECT_TRUE(Race().LevelActivityLevelIsUnlocked(302));
  EXPECT_EQ(Race().GetAllLevelIds()[0], 307) << "three stars: the harder level takes the slot";
  EXPECT_EQ(Race().GetMinUseTime(307), best);
  const std::vector<RequestFields> posted =
      services::StandIns::Current().Web().Received("activityRankingStarNew/setStar");
  ASSERT_FALSE(posted.empty());
  EXPECT_EQ(posted.back().GetOr("act_id"), "3501");
  EXPECT_EQ(posted.back().GetOr("star"), "3");
  EXPECT_EQ(posted.back().GetOr("play_time_long"), std::to_string(static_cast<int>(best)))
      << "posted as the win is counted, before the replacement inherits the time";
}

// The race's gate opens its window; its map leads by taps into the first level, the only one open, and a locked one
// answers nothing. Back home after a three-star win, the window comes up again by itself, the stars fly once from the
// slot that the harder level now holds, and the next level is open.
TEST(LevelRaceInPlay, TheGateOpensTheRaceWhoseMapLeadsIntoALevelAndBackWithItsStars) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  CloseRaceWindow(game);
  OpenRaceByItsGate(game);
  EXPECT_EQ(
      game.Find("UILevelActivityView/Panel/LevelRankView/UnJoin/CountText")->GetComponent<platform::Text>()->GetText(),
      "0/6");
  // A new player's ten spare points of energy stand over its cap of twenty, and read in green, as on the currency bar.
  EXPECT_EQ(
      game.Find("UILevelActivityView/Panel/UIPhysicalBar/Bg/text_Progress")->GetComponent<platform::Text>()->GetText(),
      "<color=#309403>30</color>/20");
  EXPECT_FALSE(Shown(game, Slot(0, "img_Clock1"))) << "the first level is open";
  EXPECT_TRUE(Shown(game, Slot(1, "img_Clock1"))) << "the second is locked";
  EXPECT_TRUE(Shown(game, Slot(0, "LingXingPanel"))) << "the highest level open";
  EXPECT_EQ(game.Find(Slot(0, "text_Time"))->GetComponent<platform::Text>()->GetText(), "--:--:--");
  EXPECT_TRUE(Shown(game, "UILevelActivityView/Panel/LevelRankView/UnJoin")) << "no stars yet";

  game.Tap(Slot(1, "btn_Level"));
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UILevelMsgView)) << "a locked level";
  game.Tap(Slot(0, "btn_Level"));
  game.WaitUntil("the level's popup", [] { return IsOpen(UIDefine::UILevelMsgView); });
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  EXPECT_FALSE(IsOpen(UIDefine::UILevelActivityView));
  game.Wait(1);
  WinLevel(game, kBlossomLane);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);

  const Ptr<Flights> flights = Make<Flights>();
  game.Tap("UILevelCompleteView/Panel");
  WaitForHome(game);
  game.WaitUntil("the race's window again", [] { return IsOpen(UIDefine::UILevelActivityView); });
  game.Wait(2);
  EXPECT_EQ(flights->counts, std::vector<int>{3}) << "the three stars fly once";
  EXPECT_EQ(Race().GetAllLevelIds()[0], 307);
  EXPECT_FALSE(Shown(game, Slot(1, "img_Clock1"))) << "the second level has opened";
  EXPECT_TRUE(Shown(game, Slot(1, "LingXingPanel")));
  EXPECT_FALSE(Shown(game, Slot(0, "LingXingPanel")));
  EXPECT_EQ(
      game.Find("UILevelActivityView/Panel/LevelRankView/UnJoin/CountText")->GetComponent<platform::Text>()->GetText(),
      "3/6");
  CloseRaceWindow(game);
  EXPECT_EQ(GateCount(game), "3/6") << "the gate counts towards the same stars as the window's bar";
  OpenRaceByItsGate(game);
  EXPECT_EQ(flights->counts.size(), 1u) << "the stars flew once only";
}

// The path's first level, the one the map opens on, shows its best time inside the map, under its button, as every
// other level does: after a win, and after three stars gave its slot to the harder level, which takes the time over.
TEST(LevelRaceInPlay, TheFirstLevelsBestTimeShowsInsideTheMap) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  CloseRaceWindow(game);
  const auto inside = [&](const std::string& part) {
    const Rect map =
        platform::RectLayout::Of(*game.Find("UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/"
                                            "Viewport"))
            ->WorldBounds();
    const Rect shown = platform::RectLayout::Of(*game.Find(part))->WorldBounds();
    return map.Contains(shown.Min()) && map.Contains(shown.Max());
  };
  for (const auto& [stars, seconds] : {std::pair{2, 95.0f}, std::pair{3, 67.0f}}) {
    SCOPED_TRACE(stars);
    Win(kBlossomLane, stars, seconds);
    OpenRaceByItsGate(game);
    game.Wait(1);
    EXPECT_EQ(game.Find(Slot(0, "text_Time"))->GetComponent<platform::Text>()->GetText(),
              stars == 3 ? "01:07" : "01:35");
    EXPECT_TRUE(inside(Slot(0, "text_Time"))) << "the first level's best time lies below the map's edge";
    EXPECT_TRUE(inside(Slot(0, "StarsPanel")));
    CloseRaceWindow(game);
  }
  EXPECT_EQ(Race().GetAllLevelIds()[0], 307);
}

// A won level lights its best stars on its button. Three stars on the first level give its slot to the harder level,
// which has won none yet, so that slot's stars go dark while the three still count on the star track; the second
// level, which nothing replaces, keeps its three lit.
TEST(LevelRaceInPlay, AWonLevelLightsItsStarsUntilAHarderLevelTakesItsSlot) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  CloseRaceWindow(game);
  const auto lit = [&](int slot) {
    int stars = 0;
    for (int i = 0; i < 3; ++i) stars += Shown(game, Slot(slot, Format("StarsPanel/img_Star{0}_bg/img_Star{0}", i)));
    return stars;
  };
  Win(kBlossomLane, 2, 95);
  OpenRaceByItsGate(game);
  EXPECT_EQ(lit(0), 2);
  CloseRaceWindow(game);

  Win(kBlossomLane, 3, 67);
  const int second = Race().GetAllLevelIds()[1];
  Win(second, 3, 80);
  OpenRaceByItsGate(game);
  ASSERT_EQ(Race().GetAllLevelIds()[0], 307);
  EXPECT_EQ(lit(0), 0) << "the harder level in the first slot has no stars of its own yet";
  EXPECT_EQ(lit(1), 3);
  EXPECT_EQ(Race().TotalStar(), 6) << "the replaced level's three still count";
  CloseRaceWindow(game);
}

// With the six stars that join the star ranking, the race's window shows the group's list from the web service with
// the player on it, and a tap on the star track sends both stages reached, once, also under a second tap and after a
// restart; they land on the map as the window closes.
TEST(LevelRaceInPlay, TheStarTrackPaysEachReachedStageOnce) {
  const std::filesystem::path folder = Scheduled();
  const std::string track = "UILevelActivityView/Panel/LevelRankView/Join/RewardParent/ItemLayout/Item0";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    WaitForHome(game);
    CloseRaceWindow(game);
    Win(301, 3, 100);
    Win(302, 3, 140);
    const Ptr<Goods> goods = Make<Goods>();
    OpenRaceByItsGate(game);
    game.WaitUntil("the group's list", OnTheList);
    EXPECT_TRUE(Entry().Join);
    EXPECT_GE(Entry().Rank, 1) << "the player is on the list";
    EXPECT_EQ(Entry().Star, 6);
    EXPECT_EQ(LevelRankController::GroupId(kRace), 71010);
    EXPECT_TRUE(goods->staged.empty()) << "nothing before a tap while the race runs";
    EXPECT_NE(game.Find(track + "/BG/Icon")->ActiveSelf(), false) << "the first stage is reached";

    game.Tap(track);
    game.Tap(track);
    game.Wait(1);
    EXPECT_EQ(goods->staged, (std::vector<int>{1013, 20802})) << "the two stages reached, lowest first, once";
    EXPECT_EQ(Entry().StageReceivedMax, 1);
    EXPECT_TRUE(game.Find(track + "/BG/IconGray")->ActiveSelf()) << "received";
    CloseRaceWindow(game);
    game.Wait(2);
    int landed = 0;
    for (const std::vector<BubbleItem>& bubble : goods->bubbles) landed += static_cast<int>(bubble.size());
    EXPECT_EQ(landed, 2) << "both on the map";
  });

  Playtest game({.dataFolder = folder, .content = Greeting()});
  game.Start();
  WaitForHome(game);
  CloseRaceWindow(game);
  const Ptr<Goods> goods = Make<Goods>();
  OpenRaceByItsGate(game);
  game.WaitUntil("the group's list", OnTheList);
  game.Tap(track);
  game.Wait(1);
  EXPECT_TRUE(goods->staged.empty()) << "paid before the restart";
  EXPECT_EQ(Entry().StageReceivedMax, 1);
}

// A kill while the stages' goods fly to the map: the goods and the mark that they were taken were saved as the tap
// took them, so after a restart the goods land from the map's record, and the track gives nothing more.
TEST(LevelRaceInPlay, AKillWhileTheStagesGoodsFlyLeavesThemOnTheMapAndTakenOnce) {
  const std::filesystem::path folder = Scheduled();
  const std::string track = "UILevelActivityView/Panel/LevelRankView/Join/RewardParent/ItemLayout/Item0";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    WaitForHome(game);
    CloseRaceWindow(game);
    Win(301, 3, 100);
    Win(302, 3, 140);
    OpenRaceByItsGate(game);
    game.WaitUntil("the group's list", OnTheList);
    const Ptr<Goods> goods = Make<Goods>();
    game.Tap(track);
    game.Frames(2);  // on their way, not landed
    if (goods->staged.size() != 2u || !goods->bubbles.empty()) std::abort();
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });

  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    const Ptr<Goods> goods = Make<Goods>();
    game.Start();
    WaitForHome(game);
    CloseRaceWindow(game);
    EXPECT_EQ(Entry().StageReceivedMax, 1) << "the mark was on disk";
    int landed = 0;
    for (const std::vector<BubbleItem>& bubble : goods->bubbles) landed += static_cast<int>(bubble.size());
    EXPECT_EQ(landed, 2) << "both stages' goods, from the map's record";
    OpenRaceByItsGate(game);
    game.WaitUntil("the group's list", OnTheList);
    game.Tap(track);
    game.Wait(1);
    EXPECT_TRUE(goods->staged.empty()) << "taken once";
  });
}

// In the reward phase the race's gate opens its window: the list shows, the final-reward popup hands over the goods of
// the final place at once, in one bubble, and the stages not yet taken go with them. Closing the popup ends the reward
// phase, and after a restart nothing comes again.
TEST(LevelRaceInPlay, TheRewardPhasePaysTheFinalPlaceOnce) {
  const std::filesystem::path folder = Scheduled();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    WaitForHome(game);
    CloseRaceWindow(game);
    Win(301, 3, 100);
    Win(302, 3, 140);
    Win(303, 2, 200);

    const Ptr<Goods> goods = Make<Goods>();
    game.Away(2 * kHour);
    game.WaitUntil("the reward phase", [] {
      const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(kRace);
      return bundle && bundle->ActivityState == ActivityState::REWARD;
    });
    EXPECT_FALSE(Entry().RewardReceive);
    OpenRaceByItsGate(game);
    game.WaitUntil("the final reward", [] { return IsOpen(UIDefine::UILevelRankRewardView); }, 60);
    EXPECT_TRUE(Entry().RewardReceive);
    EXPECT_GE(Entry().Rank, 1);
    EXPECT_EQ(goods->bubbles.size(), 1u) << "the final place's goods, in one bubble";
    EXPECT_EQ(goods->staged, (std::vector<int>{1013, 20802})) << "the stages reached, without a tap";
    const std::vector<RequestFields> accepted =
        services::StandIns::Current().Web().Received("activityRankingStarNew/acceptReward");
    EXPECT_EQ(accepted.size(), 1u);
    game.Wait(1);
    game.TapAt(Vec2(40, 40));  // beside the popup
    game.WaitUntil("the popup closes", [] { return !IsOpen(UIDefine::UILevelRankRewardView); });
    CloseRaceWindow(game);
    game.Wait(2);
  });

  Playtest game({.dataFolder = folder, .content = Greeting()});
  const Ptr<Goods> goods = Make<Goods>();
  game.Start();
  WaitForHome(game);
  game.Wait(5);
  EXPECT_FALSE(IsOpen(UIDefine::UILevelRankRewardView)) << "paid once";
  EXPECT_FALSE(IsOpen(UIDefine::UILevelActivityView)) << "the reward phase is over for this player";
  EXPECT_TRUE(goods->bubbles.empty());
  EXPECT_TRUE(services::StandIns::Current().Web().Received("activityRankingStarNew/acceptReward").empty());
}

// A player who never won enough stars meets the ended race: its count-down is to the close of its prizes, not to an
// end.
TEST(LevelRaceInPlay, TheEndedRaceCountsDownToTheCloseOfItsPrizes) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  const std::string title = "UILevelActivityView/Panel/LevelRankView/CountDown/CountDownTitle";
  const auto text = [&](const std::string& path) { return game.Find(path)->GetComponent<platform::Text>()->GetText(); };
  game.WaitUntil("the race's window", [] { return IsOpen(UIDefine::UILevelActivityView); });
  EXPECT_EQ(text(title), "Ends in") << "while the race runs";
  const std::string up = "UILevelActivityView/Panel/LevelActivitySelectionView/btn_Up";
  EXPECT_TRUE(game.Find(up)->ActiveInHierarchy()) << "the arrow to the highest open level";
  CloseRaceWindow(game);
  game.Away(2 * kHour);
  game.WaitUntil("the reward phase", [] {
    const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(kRace);
    return bundle && bundle->ActivityState == ActivityState::REWARD;
  });
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = LevelRankController::GetActivityBundle(kRace);
  UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
  game.WaitUntil("the race's window", [] { return IsOpen(UIDefine::UILevelActivityView); });
  game.Wait(1);
  EXPECT_EQ(
      text("UILevelActivityView/Panel/LevelRankView/UnJoin/JoinText"),
      "The race has ended: a bar filled with stars put a player on its ranking. The next starts two days after its "
      "prizes end; Merge Masters runs till then.");
  EXPECT_EQ(text(title), "Prizes end");
  EXPECT_FALSE(game.Find(up)->ActiveInHierarchy()) << "no level to bring into view";
}

// The acceptance of the final reward is a claim: its answer lost, and the game killed before it asks again, the next
// start asks again under the same claim, once, and the goods stay paid once.
TEST(LevelRaceInPlay, AnAcceptanceWhoseAnswerIsLostIsAskedAgainAfterARestart) {
  const std::filesystem::path folder = Scheduled();
  const std::filesystem::path sent = folder / "claim_sent";
  static constexpr char kAccept[] = "activityRankingStarNew/acceptReward";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    WaitForHome(game);
    CloseRaceWindow(game);
    Win(301, 3, 100);
    Win(302, 3, 140);
    Win(303, 2, 200);
    game.Away(2 * kHour);
    game.WaitUntil("the reward phase", [] {
      const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(kRace);
      return bundle && bundle->ActivityState == ActivityState::REWARD;
    });
    services::StandIns& standIns = services::StandIns::Current();
    // The list comes; the acceptance that the final-reward popup sends is handed in and its answer cut off.
    const Object owner;
    Subscriptions cut;
    cut.Add(MSG_LEVEL_RANK_RECEIVE_REWARD_POST_SERVER, {&owner, [&](int, std::optional<std::vector<DropEntityData>>) {
                                                          standIns.SetFault(services::Service::Web,
                                                                            services::Fault::Drop);
                                                        }});
    OpenRaceByItsGate(game);
    game.WaitUntil("the acceptance handed in", [&] { return !standIns.Web().Received(kAccept).empty(); }, 60);
    game.Frames(5);
    if (!Entry().RewardReceive) std::abort();
    Files::Write(sent, standIns.Web().Received(kAccept).front().GetOr("claim_id"));
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const std::string claim = Files::Read(sent).value_or("");
  EXPECT_FALSE(claim.empty()) << "sent under a claim";

  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = Greeting()});
    game.Start();
    WaitForHome(game);
    game.WaitUntil("asked again", [] { return !services::StandIns::Current().Web().Received(kAccept).empty(); }, 20);
    game.Wait(7);
    const std::vector<RequestFields> again = services::StandIns::Current().Web().Received(kAccept);
    ASSERT_EQ(again.size(), 1u) << "once, and settled by its answer";
    EXPECT_EQ(again.front().GetOr("claim_id"), claim);
    EXPECT_TRUE(Entry().RewardReceive);
    EXPECT_FALSE(IsOpen(UIDefine::UILevelRankRewardView)) << "paid once";
  });
}

// A player whom the final list never showed (place 0) earns nothing: the final-reward popup shows no goods and drops
// none, yet the race is settled once with the web service, and the popup does not come again. (The stages reached are
// taken by the page itself in the reward phase, and land when the window closes.)
TEST(LevelRaceInPlay, TheFinalRewardPopupAtPlaceZeroGivesNothingAndSettlesOnce) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  CloseRaceWindow(game);
  Win(301, 3, 100);
  Win(302, 3, 140);
  OpenRaceByItsGate(game);
  game.WaitUntil("the group's list", OnTheList);
  CloseRaceWindow(game);
  game.Away(2 * kHour);
  game.WaitUntil("the reward phase", [] {
    const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(kRace);
    return bundle && bundle->ActivityState == ActivityState::REWARD;
  });

  const Ptr<Goods> goods = Make<Goods>();
  ASSERT_GE(LevelRankController::GroupId(kRace), 1) << "a group with a reward row";
  // The race's window, whose final list does not show the player: its page opens the final reward.
  Entry().Rank = 0;
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = LevelRankController::GetActivityBundle(kRace);
  UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
  LevelRankView& ranking = RaceWindow()->RankView();
  ranking.Controller().AddServerData(
      kRace, LevelRankServerData{.result = LevelRankServerEntityData{.rankingList = std::vector<LevelRank>{}}});
  ranking.StateMachine()->ChangeState(RankState::Join);
  game.WaitUntil("the final reward", [] { return IsOpen(UIDefine::UILevelRankRewardView); });
  game.Wait(1);
  int rows = 0;
  for (const Ref<platform::Node>& row :
       game.Find("UILevelRankRewardView/Panel/ScrollView/Viewport/Content")->ChildList())
    rows += row->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(rows, 0) << "no goods to show";
  EXPECT_TRUE(Entry().RewardReceive) << "settled";
  EXPECT_EQ(services::StandIns::Current().Web().Received("activityRankingStarNew/acceptReward").size(), 1u);
  game.TapAt(Vec2(40, 40));  // beside the popup
  game.WaitUntil("the popup closes", [] { return !IsOpen(UIDefine::UILevelRankRewardView); });
  game.Wait(2);
  EXPECT_TRUE(goods->bubbles.empty()) << "nothing dropped for the place";

  ranking.StateMachine()->ChangeState(RankState::Join);  // once settled, the page opens it no more
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UILevelRankRewardView));
  EXPECT_EQ(services::StandIns::Current().Web().Received("activityRankingStarNew/acceptReward").size(), 1u);
}

// The race ends while the player is in one of its levels: the player is told that it is over and sent home, and the
// level's save, which the race's end drops, is dropped only once the level has been left.
TEST(LevelRaceInPlay, ARaceThatEndsWhileOneOfItsLevelsIsOpenSendsThePlayerHomeBeforeTheLevelIsReset) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  WaitForHome(game);
  CloseRaceWindow(game);
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kBlossomLane));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
  // As the map's auto-save writes it.
  Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
  StorageManager& storage = StorageManager::GetInstance();
  const std::string table = storage.GetLevelTable(kBlossomLane);
  ASSERT_TRUE(storage.Enquire(table));
  ASSERT_TRUE(Race().LevelActivityLevelIsOnGoing(kBlossomLane));

  game.Away(3 * kHour + 60);  // past the race's close, and the list is asked for again
  game.WaitUntil("the notice", [] { return IsOpen(UIDefine::UIPureTextPopUpView); }, 10);
  game.Wait(1);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL);
  EXPECT_TRUE(storage.Enquire(table)) << "not dropped under the player's feet";
  EXPECT_EQ(Race().RunTimeData().activityId, kRace) << "the race's end waits";

  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/btn_OK");
  WaitForHome(game);
  game.Wait(2);
  EXPECT_FALSE(storage.Enquire(table)) << "dropped once left";
  EXPECT_EQ(Race().RunTimeData().activityId, -1);
  EXPECT_FALSE(Race().LevelActivityLevelIsOnGoing(kBlossomLane));
}

// Without the energy for a race level, its begin button opens the key shop; each tap on an offer pays its price once
// and counts a purchase, and the offer's price follows the purchases.
TEST(LevelRaceInPlay, TheKeyShopSellsKeysAtItsPriceOnceATap) {
  Playtest game({.dataFolder = Scheduled(), .content = Greeting()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  Player& player = *GameServer::GetInstance().player;
  player.physical->OperationCoin(player.physical->Physical(), MonitorOperation::Minus, BI::ObtainPath::空);
  CoinHelper::OperationNumber(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus,
                              BI::ObtainPath::空);
  const int diamonds = player.coin->Diamond();
  CloseRaceWindow(game);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kBlossomLane));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the key shop", [] { return IsOpen(UIDefine::UINewLevelActivityShopView); });
  game.Wait(1);
  const std::string buy = "UINewLevelActivityShopView/Panel/img_Board/Content/Item_0/UIBuyButton";
  for (int purchase = 0; purchase < 5; ++purchase) {
    game.Tap(buy);
    game.Wait(0.5f);
  }
  EXPECT_EQ(Race().GetLevelActivityShopBuyTimes(1), 5);
  EXPECT_EQ(player.coin->Diamond(), diamonds - 5 * 10);
  EXPECT_EQ(player.physical->Physical(), 5 * 5);
  game.Tap(buy);  // the sixth at the second row's price
  game.Wait(0.5f);
  EXPECT_EQ(player.coin->Diamond(), diamonds - 5 * 10 - 15);
}

// A player who never won enough stars meets the race in its reward phase once: its window closes the race for them,
// and its window does not come back, neither when the home island asks for the activities again nor from a queue.
TEST(LevelRaceInPlay, AnEndedRaceSeenWithTooFewStarsStaysClosed) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json activities = nlohmann::json::array({{{"act_id", kRace},
                                                            {"type", 5},
                                                            {"line_id", 350100},
                                                            {"level_id", 9998},
                                                            {"anchor", kFirstMorning - 3 * kHour},
                                                            {"period", 7 * 24 * kHour},
                                                            {"preview", 0},
                                                            {"start", 0},
                                                            {"reward", 2 * kHour},
                                                            {"close", 6 * kHour}}});
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  Playtest game({.dataFolder = folder, .content = Greeting()});
  game.Start();
  WaitForHome(game);
  CloseRaceWindow(game);
  const auto state = [] {
    const Ptr<ActivityBundle> bundle = LevelRankController::GetActivityBundle(kRace);
    return bundle ? static_cast<int>(bundle->ActivityState) : -1;
  };
  EXPECT_NE(state(), static_cast<int>(ActivityState::REWARD));
  EXPECT_TRUE(Entry().RewardReceive);
  GameServer::GetInstance().operationalActivities->RequestActivity();
  game.Wait(3);
  EXPECT_NE(state(), static_cast<int>(ActivityState::REWARD)) << "not greeted again";
  EXPECT_FALSE(IsOpen(UIDefine::UILevelActivityView));
  // A window of the race that waited in a map's queue meanwhile, as when the ended window was seen on another map,
  // shows nothing of the closed race.
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = LevelRankController::GetActivityBundle(kRace);
  ASSERT_TRUE(model->activityBundle);
  UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UILevelActivityView));
}

}  // namespace
}  // namespace fern
