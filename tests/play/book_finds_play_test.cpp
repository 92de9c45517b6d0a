#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "base/format.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kDaisy = 20103;
constexpr int kTulip = 20104;
constexpr int64_t kIslandGold = 1013;

// Lays three daisies in a row and drags the last onto the middle one.
void MergeThreeDaisies(Playtest& game) {
  const Cell row = FreeRowStart(3);
  for (int i = 0; i < 3; ++i) game.Put(kDaisy, row + Cell(i, 0));
  game.Wait(1);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  game.Wait(1.5f);
}

// The first tulip is hailed by the book with a popup and twenty of the island's gold, once; a second tulip is not.
TEST(BookFinds, TheFirstTulipIsHailedAndPaysOnce) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const int gold = Coins(kIslandGold);
  const int tulips = CountOf(kTulip);

  MergeThreeDaisies(game);
  ASSERT_EQ(CountOf(kTulip), tulips + 1);
  WaitForView(game, UIDefine::UIIllustrationPopUpNewOneView);
  EXPECT_EQ(Coins(kIslandGold), gold + 20);
  game.Tap("UIIllustrationPopUpNewOneView/Panel");
  game.Wait(1.5f);
  EXPECT_FALSE(IsOpen(UIDefine::UIIllustrationPopUpNewOneView));
  EXPECT_EQ(Coins(kIslandGold), gold + 20);

  MergeThreeDaisies(game);
  EXPECT_EQ(CountOf(kTulip), tulips + 2);
  game.Wait(2);
  EXPECT_FALSE(IsOpen(UIDefine::UIIllustrationPopUpNewOneView));
  EXPECT_EQ(Coins(kIslandGold), gold + 20);
}

// A kill a moment after the first tulip was hailed finds the merge and the book's twenty gold together, or neither:
// a merge and what it pays wait for the same save. Merging again then pays once in all.
TEST(BookFinds, AKillJustAfterTheFirstTulipKeepsTheMergeAndItsPayTogether) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(1);
    platform::Files::Write(folder / "before", Format("{0} {1}", Coins(kIslandGold), CountOf(kTulip)));
    MergeThreeDaisies(game);
    WaitForView(game, UIDefine::UIIllustrationPopUpNewOneView);
    game.Frames(2);
    kill(getpid(), SIGKILL);
  });
  std::istringstream before(platform::Files::Read(folder / "before").value_or(""));
  int gold = -1;
  int tulips = -1;
  before >> gold >> tulips;
  ASSERT_GE(gold, 0) << "the run was killed before the merge";

  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(1);
    const bool kept = CountOf(kTulip) == tulips + 1;
    if (kept) {
      EXPECT_EQ(Coins(kIslandGold), gold + 20) << "the tulip stands, unpaid";
    } else {
      ASSERT_EQ(CountOf(kTulip), tulips);
      EXPECT_EQ(Coins(kIslandGold), gold) << "paid for a merge that was undone";
    }
    MergeThreeDaisies(game);
    game.Wait(2);
    EXPECT_EQ(IsOpen(UIDefine::UIIllustrationPopUpNewOneView), !kept) << "hailed once in all";
    EXPECT_EQ(Coins(kIslandGold), gold + 20) << "paid once in all";
  });
}

}  // namespace
}  // namespace fern
