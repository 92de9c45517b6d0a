// The whole game started on a data folder that cannot be used as it is: the player is told, and the archive that is
// there stays as it was.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "base/errors.h"
#include "core/game_constants.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/safety/disk_faults.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using testing::HasSubstr;

// A data folder where a guest has played and quit.
fs::path PlayedFolder() {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Quit();
  });
  return folder;
}

std::string Damaged(const std::string& bytes, bool truncate) {
  return truncate ? bytes.substr(0, bytes.size() / 2) : Garbled(bytes);
}

// What a damaged archive leads to: a notice that the player cannot pass by, with the file still as it was.
TEST(DiskGame, ADamagedArchiveIsNamedToThePlayerAndKeptAsItIs) {
  for (const bool truncate : {false, true}) {
    SCOPED_TRACE(truncate ? "truncated" : "garbled");
    const fs::path folder = PlayedFolder();
    const std::string damaged = Damaged(BytesOf(ArchiveIn(folder)), truncate);
    ASSERT_TRUE(Files::Write(ArchiveIn(folder), damaged));

    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .offline = true});
      game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
      game.WaitUntil("the notice", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView); });
      const auto text = game.Find("UIPureTextPopUpView/text_Desc")->GetComponent<platform::Text>();
      EXPECT_THAT(text->GetText(), HasSubstr("Your save could not be"));
      game.Wait(5);
      EXPECT_EQ(BytesOf(ArchiveIn(folder)), damaged);
      game.Quit();
    });
    EXPECT_EQ(BytesOf(ArchiveIn(folder)), damaged);
  }
}

// Settings that cannot be read are named to the player, who plays on with the usual ones, and the file keeps them.
TEST(DiskGame, UnreadablePreferencesAreNamedAndKept) {
  const fs::path folder = PlayedFolder();
  const fs::path preferences = folder / "preferences";
  const std::string good = BytesOf(preferences);
  ASSERT_THAT(good, HasSubstr("\n"));
  InAnotherRun([&] {
    const UnreadableFile unreadable(preferences);
    if (!unreadable.made) GTEST_SKIP() << "no way to make a file unreadable here";
    const Object listener;
    std::string alert;
    platform::Device::OnAlert().Add({&listener, [&](std::string_view text) { alert = text; }});
    Playtest game({.dataFolder = folder, .offline = true});
    EXPECT_THAT(alert, HasSubstr("Your settings could not be read from " + preferences.string()));
    game.Start();
    game.Wait(2);
    game.Quit();
  });
  EXPECT_EQ(BytesOf(preferences), good);
}

TEST(DiskGame, AReadOnlyDataFolderIsNamedAtStart) {
  const fs::path folder = PlayedFolder();
  const std::string good = BytesOf(ArchiveIn(folder));
  const ReadOnlyFolder readOnly(folder);
  if (!readOnly.made) GTEST_SKIP() << "no way to make a folder read-only here";
  InAnotherRun([&] {
    try {
      Playtest game({.dataFolder = folder, .offline = true});
      ADD_FAILURE() << "the game started on a folder that it cannot write";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("cannot write to the data folder " + folder.string()));
    }
  });
  EXPECT_EQ(BytesOf(ArchiveIn(folder)), good);
}

}  // namespace
}  // namespace fern
