// The whole game started on a data folder that cannot be used as it is: the player is told, and the archive that is
// there stays as it was.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/user.h"
#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "base/errors.h"
#include "cloudstore/database/sqlite_helper.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/loading/save_trouble.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/storage_manager.h"
#include "platform/app/application.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tests/safety/disk_faults.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using testing::HasSubstr;

Playtest* current = nullptr;

// The player's id, as a preferences file holds it.
std::string IdIn(const fs::path& file) {
  const std::string text = BytesOf(file);
  const size_t at = text.find("player_id\t");
  return at == text.npos ? "" : text.substr(at + 10, 36);
}

// What the island holds: the currencies, and the kinds of what stands on it, in order.
std::string Island() {
  nlohmann::json sprites = nlohmann::json::parse(RunCommand(*current, "show sprites"));
  std::vector<int> tables;
  for (const auto& sprite : sprites) tables.push_back(sprite["table"]);
  std::ranges::sort(tables);
  return RunCommand(*current, "show coins") + nlohmann::json(tables).dump();
}

// A data folder where a guest has played and quit, with the island as it was left in "island".
fs::path PlayedFolder() {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    current = &game;
    game.Start();
    game.Wait(1);
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    current = &game;
    game.Start();
    Files::Write(folder / "island", Island());
    game.Quit();
  });
  return folder;
}

std::string NoticeText(Playtest& game) {
  game.WaitUntil("the notice", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView); });
  return game.Find("UIPureTextPopUpView/text_Desc")->GetComponent<platform::Text>()->GetText();
}

// How a file comes to harm.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

void Replace(const fs::path& file, const std::string& bytes) {
  std::error_code ignored;
  fs::remove_all(file, ignored);
  ASSERT_TRUE(Files::Write(file, bytes));
}

const Damage kDamage[] = {
    {"truncated", [](const fs::path& file) { Replace(file, BytesOf(file).substr(0, BytesOf(file).size() / 2)); }},
    {"less its last 100 bytes",
     [](const fs::path& file) { Replace(file, BytesOf(file).substr(0, BytesOf(file).size() - 100)); }},
    {"emptied", [](const fs::path& file) { Replace(file, ""); }},
    {"garbled", [](const fs::path& file) { Replace(file, Garbled(BytesOf(file))); }},
    {"a folder in its place",
     [](const fs::path& file) {
       std::error_code ignored;
       fs::remove_all(file, ignored);
       ASSERT_TRUE(Files::MakeFolder(file / "inside"));
     }},
};

// Damaged settings are read from their last good copy: the player is still who they were, on the same island.
TEST(DiskGame, DamagedSettingsLeaveThePlayerTheirIdAndIsland) {
  const fs::path played = PlayedFolder();
  const std::string id = IdIn(played / "preferences");
  ASSERT_EQ(id.size(), 36);
  std::vector<Damage> damages(std::begin(kDamage), std::end(kDamage));
  damages.push_back({"a wrong id", [](const fs::path& file) {
                       const std::string text = BytesOf(file);
                       const size_t at = text.find("player_id\t") + 10;
                       Replace(file, text.substr(0, at) + "not-a-device-id" + text.substr(text.find('\n', at)));
                     }});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path folder = Files::MakeTemporaryFolder();
    fs::copy(played, folder, fs::copy_options::recursive);
    damage.apply(folder / "preferences");
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .offline = true});
      current = &game;
      game.Start();
      EXPECT_EQ(User::DeviceID(), id);
      EXPECT_EQ(Island(), BytesOf(folder / "island"));
      EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView));
      game.Quit();
    });
    // A folder in the file's place is never written over, and the copy keeps the id meanwhile.
    const bool folderInPlace = fs::is_directory(folder / "preferences");
    EXPECT_EQ(IdIn(folder / (folderInPlace ? "preferences.last" : "preferences")), id);
  }
}

// With no good copy left, the player is told before any archive opens, and then finds their island.
TEST(DiskGame, SettingsWithoutAGoodCopyAreNamedAndTheIslandKept) {
  const fs::path folder = PlayedFolder();
  const std::string archive = BytesOf(ArchiveIn(folder));
  Replace(folder / "preferences", Garbled(BytesOf(folder / "preferences")));
  Replace(folder / "preferences.last", "");
  const std::string damaged = BytesOf(folder / "preferences");
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    current = &game;
    game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
    EXPECT_THAT(NoticeText(game), HasSubstr("Your settings were damaged"));
    game.Wait(2);
    EXPECT_EQ(BytesOf(ArchiveIn(folder)), archive) << "the archive was opened before the player was told";
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.WaitUntil("the map", [] { return GameServer::GetInstance().spriteProxy != nullptr; }, 60);
    game.Wait(1);
    EXPECT_EQ(Island(), BytesOf(folder / "island"));
    game.Quit();
  });
  EXPECT_EQ(BytesOf(folder / "preferences.damaged"), damaged);
}

// A damaged archive is mended from what is still whole in it and the copy that the last load left: the player is
// told, finds their island, and the damaged file is kept beside as it was.
TEST(DiskGame, ADamagedArchiveIsMendedAndThePlayerFindsTheirIsland) {
  const fs::path played = PlayedFolder();
  ASSERT_TRUE(Files::Exists(ArchiveIn(played).string() + ".whole")) << "the load left no copy";
  std::vector<Damage> damages(std::begin(kDamage), std::end(kDamage) - 1);
  damages.push_back({"without its tables table",
                     [](const fs::path& file) { SQLiteHelper(file).ExecuteQuery("DROP TABLE NVS_TABLE_TABLES"); }});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path folder = Files::MakeTemporaryFolder();
    fs::copy(played, folder, fs::copy_options::recursive);
    damage.apply(ArchiveIn(folder));
    const std::string before = BytesOf(ArchiveIn(folder));

    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .offline = true});
      current = &game;
      game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
      game.WaitUntil("the map", [] { return GameServer::GetInstance().spriteProxy != nullptr; }, 60);
      EXPECT_THAT(NoticeText(game), testing::AnyOf(HasSubstr("Your save was damaged, so your island is back"),
                                                   HasSubstr("Part of your save was damaged. Everything")));
      game.Tap("UIPureTextPopUpView/btn_OK");
      game.Wait(1);
      EXPECT_FALSE(platform::Application::QuitRequested());
      EXPECT_EQ(Island(), BytesOf(folder / "island"));
      game.Quit();
    });
    EXPECT_EQ(BytesOf(ArchiveIn(folder).string() + ".damaged"), before) << "the damaged file is kept as it was";
  }
}

// Without that copy, a file with nothing left to read leads to a notice that says so, which the player cannot pass by,
// with the file as it was.
TEST(DiskGame, ADamagedArchiveWithNothingToMendFromIsNamedAndKeptAsItIs) {
  const fs::path played = PlayedFolder();
  ASSERT_TRUE(Files::Delete(ArchiveIn(played).string() + ".whole"));
  std::vector<Damage> damages(std::begin(kDamage) + 2, std::end(kDamage));
  damages.push_back({"without its tables table",
                     [](const fs::path& file) { SQLiteHelper(file).ExecuteQuery("DROP TABLE NVS_TABLE_TABLES"); }});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path folder = Files::MakeTemporaryFolder();
    fs::copy(played, folder, fs::copy_options::recursive);
    damage.apply(ArchiveIn(folder));
    const std::string before = BytesOf(ArchiveIn(folder));
    const bool folderInPlace = fs::is_directory(ArchiveIn(folder));

    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .offline = true});
      // Some damage shows as the archive opens, some only as it loads.
      for (const char* error : {"Storage Setup", "archive database", "CastError"}) game.ExpectError(error);
      game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
      EXPECT_THAT(NoticeText(game), HasSubstr("Your save is damaged"));
      game.Wait(5);
      EXPECT_EQ(BytesOf(ArchiveIn(folder)), before);
      // Its OK is on top, nothing dims or covers it, and it closes the game as it says.
      EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UITopMaskView)) << "the spinner covers it";
      try {
        game.Tap("UIPureTextPopUpView/btn_OK");
      } catch (const Error& error) {
        // The frames after the tap are not played once the game has quit.
        EXPECT_TRUE(platform::Application::QuitRequested()) << error.what();
      }
      EXPECT_TRUE(platform::Application::QuitRequested()) << "OK did not close the game";
      game.Quit();
    });
    EXPECT_EQ(BytesOf(ArchiveIn(folder)), before);
    EXPECT_EQ(fs::is_directory(ArchiveIn(folder)), folderInPlace);
  }
}

// An archive that held the player and has gone, beside settings that name them: the player is told, and no new player
// is made under its name.
TEST(DiskGame, AMissingArchiveIsNamedAndNothingIsMadeInItsPlace) {
  const fs::path folder = PlayedFolder();
  ASSERT_TRUE(Files::Delete(ArchiveIn(folder)));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.ExpectError("Storage Setup");
    game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
    EXPECT_THAT(NoticeText(game), HasSubstr("Your save is no longer on this device"));
    game.Wait(5);
    EXPECT_FALSE(fs::exists(ArchiveIn(folder)));
    game.Quit();
  });
  EXPECT_FALSE(fs::exists(ArchiveIn(folder)));
}

// Settings that cannot be read, nor their copy, are named to the player, who plays on with the usual ones, and the
// file keeps them.
TEST(DiskGame, UnreadablePreferencesAreNamedAndKept) {
  const fs::path folder = PlayedFolder();
  const fs::path preferences = folder / "preferences";
  const std::string good = BytesOf(preferences);
  ASSERT_THAT(good, HasSubstr("\n"));
  ASSERT_TRUE(Files::Delete(folder / "preferences.last"));
  InAnotherRun([&] {
    const UnreadableFile unreadable(preferences);
    if (!unreadable.made) GTEST_SKIP() << "no way to make a file unreadable here";
    Playtest game({.dataFolder = folder, .offline = true});
    game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
    EXPECT_THAT(NoticeText(game), HasSubstr("Your settings were damaged"));
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(2);
    game.Quit();
  });
  EXPECT_EQ(BytesOf(preferences), good);
}

// Saves the player's tables as the game does at its save points, and gives how many diamonds they hold.
int GiveDiamondsAndSave(int count) {
  EXPECT_TRUE(CoinHelper::OperationNumber(CoinTypeEnum::Diamond, count, MonitorOperation::Plus, BI::ObtainPath::GM));
  GameServer::GetInstance().player->SyncData();
  StorageManager::GetInstance().SavePlayerOri(true);
  return Diamonds();
}

// How many notices open in that time; each is closed as soon as it is seen.
int NoticesOpened(Playtest& game, float seconds) {
  const auto open = [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView); };
  int opened = 0;
  for (float waited = 0; waited < seconds; waited += 0.5f) {
    if (open()) {
      ++opened;
      game.Tap("UIPureTextPopUpView/btn_OK");
      game.WaitUntil("the notice to close", [&] { return !open(); }, 5);
    }
    game.Wait(0.5f);
  }
  return opened;
}

// A disk that fills up while the player plays: they hear of it once, play on, lose no good save, and the game saves
// again by itself once there is room.
TEST(DiskGame, AFullDiskIsNamedOnceAndTheGameSavesAgainWhenThereIsRoom) {
  const fs::path folder = PlayedFolder();
  int diamonds = 0;
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.ExpectError("cannot save the archive");
    const std::string good = BytesOf(ArchiveIn(folder));
    {
      const FullDisk full(0);
      GiveDiamondsAndSave(5);
      game.Wait(1);
      EXPECT_THAT(NoticeText(game), HasSubstr("Your device is full"));
      EXPECT_EQ(NoticesOpened(game, 1), 1);
      for (int save = 0; save < 20; ++save) {
        GiveDiamondsAndSave(1);
        game.Wait(2);
      }
      EXPECT_EQ(NoticesOpened(game, 30), 0) << "the player was told again";
      EXPECT_EQ(game.ExpectedErrors().size(), 1) << "every failed save was an error";
      EXPECT_EQ(BytesOf(ArchiveIn(folder)), good);
    }
    game.Wait(SaveTrouble::kRetrySeconds + 1);
    EXPECT_NE(BytesOf(ArchiveIn(folder)), good) << "nothing was saved once there was room";
    diamonds = Diamonds();
    Files::Write(folder / "diamonds", std::to_string(diamonds));
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    EXPECT_EQ(std::to_string(Diamonds()), BytesOf(folder / "diamonds"));
    game.Quit();
  });
}

// An archive that may not be written is named once, the player plays on, and the last save stays as it was.
TEST(DiskGame, AReadOnlyArchiveIsNamedOnceAndKept) {
  const fs::path folder = PlayedFolder();
  const std::string good = BytesOf(ArchiveIn(folder));
  InAnotherRun([&] {
    // A bind mount of the one file, which must be made before the game starts its threads.
    const ReadOnlyFolder readOnly(ArchiveIn(folder));
    if (!readOnly.made) GTEST_SKIP() << "no way to make a file read-only here";
    Playtest game({.dataFolder = folder, .offline = true});
    game.ExpectError("cannot save the archive");
    game.Start();
    for (int save = 0; save < 5; ++save) GiveDiamondsAndSave(1);
    game.Wait(1);
    EXPECT_THAT(NoticeText(game), HasSubstr("The game cannot write its save"));
    EXPECT_EQ(NoticesOpened(game, 30), 1);
    game.Wait(2 * SaveTrouble::kRetrySeconds);
    EXPECT_EQ(NoticesOpened(game, 1), 0);
    game.Quit();
  });
  EXPECT_EQ(BytesOf(ArchiveIn(folder)), good);
}

// The purchases that the pretend store still holds unfinished.
size_t UnfinishedPurchases(const fs::path& folder) {
  const nlohmann::json store = nlohmann::json::parse(BytesOf(folder / "pretend_store.json"), nullptr, false);
  return store.is_object() ? store.value("orders", nlohmann::json::array()).size() : 0;
}

// A pack paid for while the archive cannot be written: the store keeps the purchase until its grant is on disk, so a
// kill before then loses nothing, and from the next start the player holds it once.
TEST(DiskGame, APurchaseWhoseGrantCannotBeSavedIsKeptByTheStore) {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);
    Files::Write(folder / "diamonds", std::to_string(Diamonds()));
  });
  const int before = std::stoi(BytesOf(folder / "diamonds"));
  KilledIn([&] {
    const ReadOnlyFolder readOnly(ArchiveIn(folder));
    if (!readOnly.made) {
      Files::Write(folder / "skipped", "");
      raise(SIGKILL);
    }
    Playtest game({.dataFolder = folder});
    game.ExpectError("cannot save the archive");
    game.Start();
    platform::Settings::Set("store.pretend_answer", "pay");
    PayProxy::PayCoin(ToNumber(PayType::USD), -1, "fern.diamonds.80", BI::ObtainPath::空);
    game.Wait(3);
    Files::Write(folder / "held", std::to_string(Diamonds()));
    raise(SIGKILL);
  });
  if (fs::exists(folder / "skipped")) GTEST_SKIP() << "no way to make a file read-only here";
  EXPECT_EQ(BytesOf(folder / "held"), std::to_string(before + 80)) << "the pack was not granted at all";
  EXPECT_EQ(UnfinishedPurchases(folder), 1u) << "the store forgot a purchase whose grant was not on disk";
  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      EXPECT_EQ(Diamonds(), before + 80) << "start " << start;
    });
    EXPECT_EQ(UnfinishedPurchases(folder), 0u) << "start " << start;
  }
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
