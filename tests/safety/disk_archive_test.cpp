// The archive on a disk that fails: full, read-only, or holding a damaged database. The player hears of it, and what
// was saved before stays as it was.
#include <gmock/gmock.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

fs::path Beside(std::string_view tail) {
  fs::path file = ArchiveFile();
  file += tail;
  return file;
}

void Cut(size_t size) { ASSERT_TRUE(Files::Write(ArchiveFile(), BytesOf(ArchiveFile()).substr(0, size))); }
void Query(const char* statement) { SQLiteHelper(ArchiveFile()).ExecuteQuery(statement); }

struct Damage {
  const char* name;
  std::function<void()> apply;
  enum { No, Yes, Maybe } readable;  // whether anything in the file can still be read: Maybe, as the pages lost fall
};

// What a disk does to a file, from 100 bytes lost at its end to nothing left that can be read.
std::vector<Damage> Damages(size_t size) {
  return {
      {"100 bytes lost at the end", [size] { Cut(size - 100); }, Damage::Maybe},
      {"1000 bytes lost at the end", [size] { Cut(size - 1000); }, Damage::Maybe},
      {"a page and 100 bytes lost", [size] { Cut(size - 4196); }, Damage::Maybe},
      {"half lost", [size] { Cut(size / 2); }, Damage::Maybe},
      {"the wallet emptied", [] { Query("UPDATE NVS_TABLE_TABLES SET data = '' WHERE name = 'STORAGE_TABLE_COIN'"); },
       Damage::Yes},
      {"the wallet NULL", [] { Query("UPDATE NVS_TABLE_TABLES SET data = NULL WHERE name = 'STORAGE_TABLE_COIN'"); },
       Damage::Yes},
      {"the wallet gone", [] { Query("DELETE FROM NVS_TABLE_TABLES WHERE name = 'STORAGE_TABLE_COIN'"); }, Damage::Yes},
      {"the wallet garbled",
       [] { Query("UPDATE NVS_TABLE_TABLES SET data = substr(data, 1, 10) WHERE name = 'STORAGE_TABLE_COIN'"); },
       Damage::Yes},
      {"every row emptied", [] { Query("UPDATE NVS_TABLE_TABLES SET data = ''"); }, Damage::No},
      {"all but 100 bytes lost", [] { Cut(100); }, Damage::No},
      {"garbled", [] { ASSERT_TRUE(Files::Write(ArchiveFile(), Garbled(BytesOf(ArchiveFile())))); }, Damage::No},
      {"emptied", [] { ASSERT_TRUE(Files::Write(ArchiveFile(), "")); }, Damage::No},
      {"without its tables table", [] { Query("DROP TABLE NVS_TABLE_TABLES"); }, Damage::No},
  };
}

// Puts the archive and its last whole copy back as they were, with no damaged file kept beside.
void Restore(const std::string& archive, const std::optional<std::string>& copy) {
  std::error_code ignored;
  for (const char* tail : {".damaged", ".damaged2", ".damaged-journal", ".whole"}) fs::remove(Beside(tail), ignored);
  ASSERT_TRUE(Files::Write(ArchiveFile(), archive));
  if (copy) ASSERT_TRUE(Files::Write(Beside(".whole"), *copy));
  ArchiveMend::Take();
}

// A damaged archive never locks the player out while the last copy that loaded is there: each table comes from the
// file where its row is still whole, else from that copy. The damaged file is kept beside as it was, and the mended
// archive goes on saving.
TEST(DiskArchive, ADamagedArchiveIsMendedFromWhatIsWholeAndTheLastCopy) {
  const int saved = SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string whole = BytesOf(ArchiveFile());
  const std::string copy = BytesOf(Beside(".whole"));
  ASSERT_NE(copy, "<unreadable>") << "loading leaves a copy";
  for (const auto& [name, damage, readable] : Damages(whole.size())) {
    SCOPED_TRACE(name);
    Restore(whole, copy);
    damage();
    const std::string damaged = BytesOf(ArchiveFile());
    ASSERT_NO_THROW(EXPECT_EQ(LoadPlayer().coin->Diamond(), saved));
    const std::optional<ArchiveMend> mend = ArchiveMend::Take();
    if (mend) {
      EXPECT_EQ(BytesOf(mend->keptAs), damaged) << "the damaged file is kept as it was";
      if (readable != Damage::Maybe) EXPECT_EQ(mend->wholeCopy, readable == Damage::No);
      EXPECT_THAT(mend->lost, testing::IsEmpty());
      EXPECT_GT(mend->copyTime, 0);
    } else {
      EXPECT_NE(damaged.size(), whole.size() / 2) << "half a file is always mended";
    }
    GiveDiamonds(1);
    EXPECT_EQ(ReloadPlayer().coin->Diamond(), saved + 1) << "the mended archive saves";
    StorageManager::GetInstance().ExitArchive();
  }
}

// Without a copy, a file with nothing left to read is refused, and kept as it is; otherwise the tables that are still
// whole are kept, and only a damaged one starts anew: a row that a save wrote is never taken for one never saved.
TEST(DiskArchive, ADamagedArchiveWithoutACopyKeepsWhatIsWhole) {
  const int saved = SavedDiamonds();
  StorageManager::GetInstance().ExitArchive();
  const std::string whole = BytesOf(ArchiveFile());
  std::vector<Damage> damages = Damages(whole.size());
  damages.push_back({"the stars emptied",
                     [] { Query("UPDATE NVS_TABLE_TABLES SET data = '' WHERE name = 'STORAGE_TABLE_STAR'"); },
                     Damage::Yes});
  for (const auto& [name, damage, readable] : damages) {
    SCOPED_TRACE(name);
    Restore(whole, std::nullopt);
    damage();
    const std::string damaged = BytesOf(ArchiveFile());
    int diamonds = 0;
    bool loaded = true;
    try {
      diamonds = LoadPlayer().coin->Diamond();
    } catch (const Error&) {
      loaded = false;
    }
    if (readable == Damage::No) EXPECT_FALSE(loaded) << "a file with nothing left to read is refused";
    if (readable == Damage::Yes) EXPECT_TRUE(loaded) << "what is whole is kept";
    if (!loaded) {
      StorageManager::GetInstance().ExitArchive();
      EXPECT_EQ(BytesOf(ArchiveFile()), damaged) << "kept as it was";
      EXPECT_FALSE(ArchiveMend::Take());
      continue;
    }
    const std::optional<ArchiveMend> mend = ArchiveMend::Take();
    if (readable == Damage::Yes) ASSERT_TRUE(mend);
    if (!mend) {  // the bytes lost held nothing
      StorageManager::GetInstance().ExitArchive();
      continue;
    }
    EXPECT_EQ(BytesOf(mend->keptAs), damaged);
    const std::string_view damagedName = name;
    if (damagedName.starts_with("the wallet")) {
      EXPECT_THAT(mend->lost, testing::ElementsAre("STORAGE_TABLE_COIN"));
      EXPECT_EQ(diamonds, saved - 7) << "the wallet starts anew";
    }
    if (damagedName == "the stars emptied") {
      EXPECT_THAT(mend->lost, testing::ElementsAre("STORAGE_TABLE_STAR"));
      EXPECT_EQ(diamonds, saved) << "the whole tables are kept";
    }
    StorageManager::GetInstance().ExitArchive();
  }
  // A folder in the archive's place is refused as it is.
  Restore(whole, std::nullopt);
  ASSERT_TRUE(Files::Delete(ArchiveFile()) && Files::MakeFolder(ArchiveFile()));
  EXPECT_THROW(OpenArchive(), Error);
  EXPECT_EQ(StorageManager::GetInstance().SetupFault(), ArchiveFault::Damaged);
  EXPECT_TRUE(fs::is_directory(ArchiveFile()));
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
