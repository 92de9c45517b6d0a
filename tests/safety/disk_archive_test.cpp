// The archive on a disk that fails: full, read-only, or holding a damaged database. The player hears of it, and what
// was saved before stays as it was.
#include <gmock/gmock.h>
#include <string>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "cloudstore/database/archive_files.h"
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
