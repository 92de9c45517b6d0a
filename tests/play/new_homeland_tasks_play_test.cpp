#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/errors.h"
#include "cloudstore/database/nv_storage_db.h"
#include "core/game_constants.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kGold = 1013;
constexpr int kExperience = 1014;
// The garden basket that a new island starts with.
constexpr Cell kBasket{-4, 2};
constexpr char kDone[] = "UINewHomeCompleteTaskView";
constexpr char kNew[] = "UINewHomeCreateTaskView";

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool InColumn(Playtest& game, std::string_view taskId) {
  try {
    const auto item =
        game.Find(std::string("UINewHomeTaskItemGateView/Panel/Left/Scroll View/Viewport/Content/TaskItem") +
                  std::string(taskId));
    return item && item->ActiveInHierarchy();
  } catch (const Error&) {
    return false;
  }
}

void TapTheBasketThrice(Playtest& game) {
  for (int tap = 0; tap < 3; ++tap) {
    game.Tap(kBasket);
    game.Wait(1);
  }
  game.WaitUntil("the task's popup", [] { return Open(kDone); }, 10);
  game.Wait(1.5f);  // its opening
}

TEST(NewHomelandTasksInPlay, TheFirstTaskIsDoneByTapsItsPopupPaysOnceAndTheNextFliesIn) {
  Playtest game;
  game.Start();
  game.Wait(2);
  ASSERT_TRUE(InColumn(game, "1001")) << "the chain's first task";
  TapTheBasketThrice(game);
  const int gold = Coins(kGold);
  const int experience = Coins(kExperience);
  game.Tap(std::string(kDone) + "/BG");
  // A second tap at once finds the popup closing, or gone.
  try {
    game.Tap(std::string(kDone) + "/BG");
  } catch (const Error&) {
  }
  game.Wait(2);
  EXPECT_EQ(Coins(kGold), gold + 20);
  EXPECT_EQ(Coins(kExperience), experience + 5);
  game.WaitUntil("the new task", [] { return Open(kNew); }, 5);
  game.Wait(1.5f);
  game.Tap(std::string(kNew) + "/BG");
  game.Wait(3);
  EXPECT_TRUE(InColumn(game, "1002"));
  EXPECT_FALSE(InColumn(game, "1001"));
  EXPECT_EQ(Coins(kGold), gold + 20) << "paid once";
}

// Runs the game in a process of its own, which `run` kills without warning while the game is still up.
void KilledIn(const std::function<void()>& run) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      run();
    } catch (...) {
    }
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
}

TEST(NewHomelandTasksInPlay, AKillBeforeThePopupIsTappedLeavesTheRewardToBePaidOnceAfterARestart) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.WaitUntil("the popup again", [] { return Open(kDone); }, 10);
    game.Wait(1.5f);
    EXPECT_EQ(Coins(kGold), gold) << "not paid yet";
    EXPECT_TRUE(InColumn(game, "1002")) << "the follow-up is current";
    game.Tap(std::string(kDone) + "/BG");
    game.Wait(2);
    EXPECT_EQ(Coins(kGold), gold + 20);
    game.Quit();
  });
  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(3);
  EXPECT_FALSE(Open(kDone));
  EXPECT_EQ(Coins(kGold), gold + 20) << "paid once";
}

// The reward and the mark that it was paid reach the disk in one write: a kill as soon as the currencies are written
// finds the task's reward paid and no longer owed.
TEST(NewHomelandTasksInPlay, AKillAsSoonAsTheRewardIsWrittenFindsItPaidAndNoLongerOwed) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = folder / "gold_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    TapTheBasketThrice(game);
    platform::Files::Write(before, std::to_string(Coins(kGold)));
    std::fflush(nullptr);
    const std::string coins = StorageManager::GetInstance().GetTable(GameConstants::STORAGE_TABLE_COIN);
    const Object owner;
    NVStorageDB::OnSaved().Add({&owner, [coins](const std::vector<std::string>& tables) {
                                  if (std::ranges::find(tables, coins) != tables.end()) kill(getpid(), SIGKILL);
                                }});
    game.Tap(std::string(kDone) + "/BG");
    game.Wait(2);
  });
  const int gold = std::stoi(*platform::Files::Read(before));
  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(3);
  EXPECT_FALSE(Open(kDone)) << "nothing is owed any more";
  EXPECT_EQ(Coins(kGold), gold + 20) << "paid once";
}

}  // namespace
}  // namespace fern
