/*
 * Signs in once to learn the player's id, then again with content that lists that id, and expects
 * the white list check to fail first and succeed second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "account/user.h"
#include "debug/check_show_with_white_list.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"

namespace fern {
namespace {

TEST(WhiteList, FindsAListedPlayerAtSignInAndNobodyElse) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  // The id passes from the first run to the second through this file.
  const std::filesystem::path uid = folder / "uid";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    EXPECT_FALSE(CheckShowWithWhiteList::Check()) << "an empty list";
    ASSERT_FALSE(User::GetUID().empty());
    platform::Files::Write(uid, User::GetUID());
    game.Quit();
  });
  const std::filesystem::path listed = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(listed / "tables/table_playerlist/testers.csv",
                         "id,player\n1,someone-else\n2," + *platform::Files::Read(uid) + "\n");
  // The same data folder as before keeps the same player, whose id is now in the list.
  Playtest game({.dataFolder = folder, .content = listed});
  game.Start();
  EXPECT_TRUE(CheckShowWithWhiteList::Check());
}

}  // namespace
}  // namespace fern
