// A level won and the game killed a moment later, on the win's own screen or just after the winning merge: the next
// start finds the level won as leaving that screen would have left it. A race level keeps its stars and its best time,
// the slot that its three stars gave the harder level, and the next level open; the race's window shows them. An
// outpost's first level keeps its stars, its time and the outpost's last completed level.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/energy/physical_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "tests/support/another_run.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;

constexpr int kRace = 3501;
constexpr int kBlossomLane = 301;  // the race's first level; at three stars its slot goes to 307
constexpr int kHarderLane = 307;
constexpr int kFirstSprouts = 100;  // the outposts' first level: one daisy from three sprigs
constexpr int kSprig = 20102;
constexpr int64_t kFirstMorning = 1'767'607'200;
constexpr int kHour = 3600;

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
LevelActivityControl& Race() { return *GameServer::GetInstance().player->levelActivityControl; }
LevelControl& Progress() { return *GameServer::GetInstance().player->levelControl; }

enum class Moment { JustAfterTheWin, OnTheWinsScreen };

struct Case {
  const char* name;
  Moment moment;
};

fs::path RaceScheduled() {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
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
  platform::Files::MakeFolder(folder / "services");
  platform::Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

void Enter(Playtest& game, int levelId) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(levelId));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
}

void DieAt(Playtest& game, Moment moment) {
  game.WaitUntil("the win's screen", [] { return IsOpen(UIDefine::UILevelCompleteView); }, 20);
  // Just after: the frame after the win's, once its write has been asked for; on its screen: as the player looks.
  if (moment == Moment::JustAfterTheWin) {
    game.Frames(3);
  } else {
    game.Wait(3);
  }
  if (!IsOpen(UIDefine::UILevelCompleteView)) return;  // the test then fails: the kill is not where it was meant
  std::fflush(nullptr);
  raise(SIGKILL);
}

std::string TextOf(Playtest& game, const std::string& path) {
  return std::string(game.Find(path)->GetComponent<platform::Text>()->GetText());
}

class LevelWinKilled : public testing::TestWithParam<Case> {};

TEST_P(LevelWinKilled, ARaceLevelKeepsItsStarsTimeAndSlot) {
  const fs::path folder = RaceScheduled();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    game.Wait(2);
    Enter(game, kBlossomLane);
    WinLevel(game, kBlossomLane);
    DieAt(game, GetParam().moment);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    game.Wait(2);
    EXPECT_EQ(Race().GetLevelTotalStarNum(kBlossomLane), 3);
    const float best = Race().GetMinUseTime(kBlossomLane);
    EXPECT_GT(best, 0) << "the best time is kept";
    EXPECT_TRUE(Race().LevelActivityLevelIsCompleted(kBlossomLane));
    EXPECT_FALSE(Race().LevelActivityLevelIsOnGoing(kBlossomLane)) << "the won run is over";
    EXPECT_TRUE(Race().LevelActivityLevelIsUnlocked(302)) << "the next level is open";
    ASSERT_EQ(Race().GetAllLevelIds().at(0), kHarderLane) << "three stars gave the slot to the harder level";
    EXPECT_EQ(Race().GetMinUseTime(kHarderLane), best) << "which inherits the best time";
    EXPECT_EQ(Race().TotalStar(), 3);
    EXPECT_EQ(Progress().GetLevelStarNum(kBlossomLane), 3);
    EXPECT_GE(Progress().GetLevelPassCount(kBlossomLane), 1);

    // The race's window, from its gate, as the player sees it.
    game.Tap("UIActivityGateView/ActivityGate_Race/Btn");
    game.WaitUntil("the race's window", [] { return IsOpen(UIDefine::UILevelActivityView); });
    game.Wait(1);
    const std::string map =
        "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel";
    EXPECT_NE(TextOf(game, map + "/btn_0/LevelBtn/text_Time"), "--:--:--") << "the first slot shows its best time";
    EXPECT_FALSE(game.Find(map + "/btn_1/LevelBtn/img_Clock1")->ActiveInHierarchy()) << "the second level is open";
    EXPECT_EQ(TextOf(game, "UILevelActivityView/Panel/LevelRankView/UnJoin/CountText"), "3/6");
  });
}

TEST_P(LevelWinKilled, AnOutpostsFirstLevelKeepsItsStarsAndTime) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    Enter(game, kFirstSprouts);
    // Three sprigs in a row: the end one dragged onto the third makes the daisy that wins.
    std::vector<Cell> sprigs;
    for (int y = -4; y <= 4; ++y) {
      for (int x = -6; x <= 6; ++x) {
        if (TableIdAt(Cell(x, y)) == kSprig) sprigs.push_back(Cell(x, y));
      }
    }
    ASSERT_GE(sprigs.size(), 3u);
    Cell from = sprigs[0];
    Cell onto = sprigs[0];
    for (const Cell a : sprigs) {
      const Cell beyond = Cell(a.x + 2, a.y);
      const Cell between = Cell(a.x + 1, a.y);
      if (TableIdAt(between) == kSprig && TableIdAt(beyond) == kSprig && TableIdAt(Cell(a.x + 3, a.y)) == kSprig) {
        from = a;
        onto = beyond;
        break;
      }
    }
    ASSERT_NE(from, onto) << "no sprigs in a row";
    game.Drag(from, onto);
    DieAt(game, GetParam().moment);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    EXPECT_GE(Progress().GetLevelStarNum(kFirstSprouts), 1);
    EXPECT_GT(Progress().Data().GetLevelData(kFirstSprouts).PassCountMinTime, 0) << "the best time is kept";
    EXPECT_GE(Progress().GetLevelPassCount(kFirstSprouts), 1);
    EXPECT_TRUE(Race().LevelActivityLevelIsCompleted(kFirstSprouts));
    EXPECT_FALSE(Race().LevelActivityLevelIsOnGoing(kFirstSprouts)) << "the won run is over";
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    ASSERT_TRUE(outposts);
    const std::optional<int> outpost = outposts->OutpostOfLevel(kFirstSprouts);
    ASSERT_TRUE(outpost);
    const Ptr<OutpostChapterData> chapter = outposts->ChapterData(*outpost);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->FinalCompleteLevelId, kFirstSprouts);
  });
}

// Blossom Lane asks for two daisies. The game killed a second after the first one, the run goes on with "Continue":
// the goal goes on from the daisy made, so the second one wins; the entry is not paid again, and the clock goes on
// from the time spent inside the level, not from the game's start.
TEST(LevelKilledMidway, ARaceLevelsGoalAndClockGoOnFromWhereTheRunWas) {
  const fs::path folder = RaceScheduled();
  const fs::path stamina = folder / "stamina";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    game.Wait(2);
    Enter(game, kBlossomLane);
    WinLevel(game, kBlossomLane, LevelDrags::TheFirst);
    game.Wait(1);
    if (Race().GetLevelPassLevelConditionNum(kBlossomLane) < 1) {
      WinLevel(game, kBlossomLane, LevelDrags::WhatIsLeftButTheLast);
      game.Wait(1);
    }
    ASSERT_EQ(Race().GetLevelPassLevelConditionNum(kBlossomLane), 1) << "one daisy made";
    ASSERT_FALSE(IsOpen(UIDefine::UILevelCompleteView));
    platform::Files::Write(stamina, std::to_string(GameServer::GetInstance().player->physical->Physical()));
    game.Wait(1);
    std::fflush(nullptr);
    raise(SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
    game.Wait(10);  // the game runs a while before the level is taken up again
    ASSERT_TRUE(Race().LevelActivityLevelIsOnGoing(kBlossomLane));
    const float saved = Race().GetLevelCurrUseTime(kBlossomLane);
    EXPECT_GT(saved, 0);
    Enter(game, kBlossomLane);
    EXPECT_EQ(std::to_string(GameServer::GetInstance().player->physical->Physical()),
              platform::Files::Read(stamina).value_or(""))
        << "a run under way costs nothing to go on with";
    EXPECT_EQ(TextOf(game, "UILevelView/Panel/UpMiddle/img_Bg/text_CompeletedNum"), "1");
    EXPECT_LT(Race().GetLevelCurrUseTime(kBlossomLane), saved + 3) << "the clock goes on from the time in the level";
    WinLevel(game, kBlossomLane, LevelDrags::WhatIsLeftButTheLast);
    const auto [from, onto] = LastDrag(kBlossomLane);
    game.Drag(from, onto);
    game.WaitUntil("the win", [] { return IsOpen(UIDefine::UILevelCompleteView); }, 20);
    EXPECT_TRUE(Race().LevelActivityLevelIsCompleted(kBlossomLane));
  });
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelWinKilled,
                         testing::Values(Case{"JustAfterTheWin", Moment::JustAfterTheWin},
                                         Case{"OnTheWinsScreen", Moment::OnTheWinsScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fern
