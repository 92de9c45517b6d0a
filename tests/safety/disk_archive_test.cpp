// The archive on a disk that fails: full, read-only, or holding a damaged database. The player hears of it, and what
// was saved before stays as it was.
#include <gmock/gmock.h>
#include <functional>
#include <string>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "cloudstore/database/archive_fault.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/dispatcher.h"
#include "platform/app/files.h"
#include "tests/safety/disk_faults.h"
#include "tests/support/another_run.h"
#include "tests/support/archive.h"
#include "tests/support/error_log.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using testing::HasSubstr;

void GiveDiamonds(int count) {
  ASSERT_TRUE(CoinHelper::OperationNumber(CoinTypeEnum::Diamond, count, MonitorOperation::Plus, BI::ObtainPath::GM));
}

fs::path ArchiveFile() { return ArchiveFiles::PathOf(GameConstants::ARCHIVE_VERSION); }

// Saves as quitting does, without loading again.
void Save() {
  GameServer::GetInstance().player->SyncData();
  StorageManager::GetInstance().SavePlayerOri(false);
}

// A player with 7 more diamonds than a new one, saved and loaded again.
int SavedDiamonds() {
  LoadPlayer();
  GiveDiamonds(7);
  return ReloadPlayer().coin->Diamond();
}

TEST(DiskArchive, AFullDiskFailsTheSaveAloudAndKeepsTheLastOne) {
  const int saved = SavedDiamonds();
  const std::string good = BytesOf(ArchiveFile());
  ErrorLog errors;
  {
    const FullDisk full(0);
    GiveDiamonds(5);
    Save();
  }
  EXPECT_THAT(errors.text, HasSubstr("cannot save the archive"));
  StorageManager::GetInstance().ExitArchive();
  EXPECT_EQ(BytesOf(ArchiveFile()), good);
  EXPECT_EQ(LoadPlayer().coin->Diamond(), saved);

  // Once there is room again, the next change is kept.
  GiveDiamonds(1);
  EXPECT_EQ(ReloadPlayer().coin->Diamond(), saved + 1);
}

TEST(DiskArchive, AFullDiskFailsTheSaveInTheBackgroundAloud) {
  const int saved = SavedDiamonds();
  ErrorLog errors;
  {
    const FullDisk full(0);
    GiveDiamonds(5);
    GameServer::GetInstance().player->SyncData();
    StorageManager::GetInstance().SavePlayerOri(true);
    // The background save answers on the main thread; a synchronous one waits behind it on the same queue.
    StorageManager::GetInstance().SavePlayerOri(false);
  }
  platform::Dispatcher::Drain();
  EXPECT_THAT(errors.text, HasSubstr("cannot save the archive"));
  StorageManager::GetInstance().ExitArchive();
  EXPECT_EQ(LoadPlayer().coin->Diamond(), saved);
}

TEST(DiskArchive, AGarbledDatabaseIsRefusedAndLeftAsItIs) {
  SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string garbled = Garbled(BytesOf(ArchiveFile()));
  ASSERT_TRUE(Files::Write(ArchiveFile(), garbled));

  EXPECT_THROW(OpenArchive(), Error);
  EXPECT_EQ(BytesOf(ArchiveFile()), garbled);
}

TEST(DiskArchive, ATruncatedDatabaseIsRefusedAndLeftAsItIs) {
  SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string whole = BytesOf(ArchiveFile());
  for (const size_t size : {whole.size() / 2, size_t{100}}) {
    SCOPED_TRACE(size);
    const std::string truncated = whole.substr(0, size);
    ASSERT_TRUE(Files::Write(ArchiveFile(), truncated));
    bool loaded = false;
    try {
      LoadPlayer();
      loaded = true;
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(loaded) << "a truncated archive passed for a whole one";
    StorageManager::GetInstance().ExitArchive();
    EXPECT_EQ(BytesOf(ArchiveFile()), truncated);
  }
}

// A database that is emptied, has lost its tables, or has a folder in its place is no new player's: it is refused as
// damaged, and kept as it is.
TEST(DiskArchive, AnEmptiedOrGuttedArchiveIsDamagedNotNew) {
  SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string whole = BytesOf(ArchiveFile());
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"emptied", [] { ASSERT_TRUE(Files::Write(ArchiveFile(), "")); }},
      {"without its tables table", [] { SQLiteHelper(ArchiveFile()).ExecuteQuery("DROP TABLE NVS_TABLE_TABLES"); }},
      {"a folder", [] { ASSERT_TRUE(Files::Delete(ArchiveFile()) && Files::MakeFolder(ArchiveFile())); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    std::error_code ignored;
    fs::remove(ArchiveFile(), ignored);
    ASSERT_TRUE(Files::Write(ArchiveFile(), whole));
    damage();
    const std::string damaged = BytesOf(ArchiveFile());
    const bool folder = fs::is_directory(ArchiveFile());
    ErrorLog errors;
    EXPECT_THROW(OpenArchive(), Error);
    EXPECT_EQ(StorageManager::GetInstance().SetupFault(), ArchiveFault::Damaged);
    EXPECT_EQ(BytesOf(ArchiveFile()), damaged);
    EXPECT_EQ(fs::is_directory(ArchiveFile()), folder);
  }
}

// A row that a save wrote is never taken for a table that was never saved: emptied, NULL or gone, it is refused as a
// garbled one is, and the file kept. A table that no save has written yet is new, as before.
TEST(DiskArchive, ASavedRowThatIsEmptiedOrGoneIsDamagedNotNew) {
  const int saved = SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string whole = BytesOf(ArchiveFile());
  const struct {
    const char* name;
    const char* damage;
  } cases[] = {
      {"the wallet emptied", "UPDATE NVS_TABLE_TABLES SET data = '' WHERE name = 'STORAGE_TABLE_COIN'"},
      {"the wallet NULL", "UPDATE NVS_TABLE_TABLES SET data = NULL WHERE name = 'STORAGE_TABLE_COIN'"},
      {"the wallet gone", "DELETE FROM NVS_TABLE_TABLES WHERE name = 'STORAGE_TABLE_COIN'"},
      {"every row emptied", "UPDATE NVS_TABLE_TABLES SET data = ''"},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Files::Write(ArchiveFile(), whole));
    SQLiteHelper(ArchiveFile()).ExecuteQuery(damage);
    const std::string damaged = BytesOf(ArchiveFile());
    EXPECT_THROW(LoadPlayer(), Error);
    StorageManager::GetInstance().ExitArchive();
    EXPECT_EQ(BytesOf(ArchiveFile()), damaged) << "kept as it was";
  }
  ASSERT_TRUE(Files::Write(ArchiveFile(), whole));
  EXPECT_EQ(LoadPlayer().coin->Diamond(), saved) << "the whole file loads as before";
}

// A saved value of another kind than its field's, such as a wallet that holds a number where its currencies were, is
// refused as a garbled row is, and the file kept: it is never read as an empty wallet and saved over.
TEST(DiskArchive, AFieldOfTheWrongKindIsDamagedNotEmpty) {
  const struct {
    const char* name;
    std::function<void(NVSObjectNode& wallet)> damage;
  } cases[] = {
      {"the currencies a number", [](NVSObjectNode& wallet) { wallet.AddBasicNode("dataDictInt", 5); }},
      {"the currencies a text", [](NVSObjectNode& wallet) { wallet.AddBasicNode("dataDictInt", "lots"); }},
      {"the currencies a list", [](NVSObjectNode& wallet) { wallet.AddArrayNode("dataDictInt")->AddBasicNode(1); }},
      {"the diamonds an object",
       [](NVSObjectNode& wallet) {
         const auto currencies = wallet.GetNodeByName<NVSObjectNode>("dataDictInt");
         currencies->GetNodeByName<NVSNode>("1002")->RemoveSelf();
         currencies->AddObjectNode("1002")->AddBasicNode("count", 1);
       }},
      {"the diamonds a text", [](NVSObjectNode& wallet) {
         wallet.GetNodeByName<NVSObjectNode>("dataDictInt")->AddBasicNode("1002", "lots");
       }}};
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    Files::Delete(ArchiveFile());
    const int saved = SavedDiamonds();
    ASSERT_GT(saved, 0);
    StorageManager& storage = StorageManager::GetInstance();
    const Ptr<NVSObjectNode> wallet = storage.GetNode("STORAGE_TABLE_COIN");
    if (std::string_view(name).starts_with("the currencies")) {
      wallet->GetNodeByName<NVSNode>("dataDictInt")->RemoveSelf();
    }
    damage(*wallet);
    storage.SaveOri(GameConstants::STORAGE_TABLE_COIN, false);
    storage.ExitArchive();
    const std::string damaged = BytesOf(ArchiveFile());
    EXPECT_THROW(LoadPlayer(), Error);
    storage.ExitArchive();
    EXPECT_EQ(BytesOf(ArchiveFile()), damaged) << "kept as it was";
  }
}

// A new archive comes into its place whole, so that an empty file is never one that the game was making.
TEST(DiskArchive, ANewArchiveIsMadeWholeBesideItsPlace) {
  Files::Delete(ArchiveFile());
  {
    const FullDisk full(0);
    EXPECT_THROW(OpenArchive(), Error);
    EXPECT_EQ(StorageManager::GetInstance().SetupFault(), ArchiveFault::DiskFull);
  }
  EXPECT_FALSE(Files::Exists(ArchiveFile()));
  // Once there is room, the archive is made as for any new player.
  EXPECT_EQ(SavedDiamonds(), LoadPlayer().coin->Diamond());
  EXPECT_TRUE(fs::is_regular_file(ArchiveFile()));
}

TEST(DiskArchive, AReadOnlyFolderFailsTheSaveAloudAndKeepsTheLastOne) {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Files::SetDataFolder(folder);
    SavedDiamonds();
    StorageManager::GetInstance().ExitArchive();
  });
  const std::string good = BytesOf(ArchiveIn(folder));
  ASSERT_NE(good, "<unreadable>");
  {
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.made) GTEST_SKIP() << "no way to make a folder read-only here";
    InAnotherRun([&] {
      Files::SetDataFolder(folder);
      ErrorLog errors;
      const int before = LoadPlayer().coin->Diamond();
      GiveDiamonds(5);
      Save();
      EXPECT_THAT(errors.text, HasSubstr("cannot save the archive"));
      StorageManager::GetInstance().ExitArchive();
      EXPECT_EQ(LoadPlayer().coin->Diamond(), before);
    });
  }
  EXPECT_EQ(BytesOf(ArchiveIn(folder)), good);
}

}  // namespace
}  // namespace fern
