#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/app/files.h"
#include "services/stand_ins.h"
#include "tests/services/raw_client.h"

// The stand-ins on a disk that takes over half a second for every sync, as a busy machine's may: what they are asked to
// change is answered once it is in the log, and no request waits for the disk to sync it.
namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Files;
using std::chrono::steady_clock;

// The methods of one kind of file as the system layer gives them, and the same with a slow sync.
struct Twin {
  const sqlite3_io_methods* real = nullptr;
  sqlite3_io_methods slow{};
};

// Every database file opened under the folder while it lives syncs only after the time given. It stands between the
// databases and the system's own file layer, and passes everything else on as it is.
class SlowSyncingDisk {
 public:
  SlowSyncingDisk(const std::filesystem::path& folder, std::chrono::milliseconds perSync) {
    slowFolder = folder.string();
    delay = perSync;
    real = sqlite3_vfs_find(nullptr);
    own = *real;
    own.zName = "slow-syncing-disk";
    own.xOpen = Open;
    sqlite3_vfs_register(&own, /*makeDflt=*/1);
  }
  ~SlowSyncingDisk() { sqlite3_vfs_unregister(&own); }
  SlowSyncingDisk(const SlowSyncingDisk&) = delete;
  SlowSyncingDisk& operator=(const SlowSyncingDisk&) = delete;

  // How many syncs it has slowed.
  static int Syncs() { return syncs; }

 private:
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int opened = real->xOpen(real, name, file, flags, outFlags);
    if (opened != SQLITE_OK || !file->pMethods || !name || !std::string_view(name).starts_with(slowFolder)) {
      return opened;
    }
    // The system layer gives a database, its journals and its log methods of their kind: each kind has its slow twin.
    const std::lock_guard guard(lock);
    for (Twin& twin : twins) {
      if (!twin.real) {
        twin.real = file->pMethods;
        twin.slow = *file->pMethods;
        twin.slow.xSync = Sync;
      }
      if (twin.real == file->pMethods) {
        file->pMethods = &twin.slow;
        break;
      }
    }
    return opened;
  }

  static int Sync(sqlite3_file* file, int flags) {
    ++syncs;
    std::this_thread::sleep_for(delay);
    const sqlite3_io_methods* methods = nullptr;
    {
      const std::lock_guard guard(lock);
      for (const Twin& twin : twins) {
        if (&twin.slow == file->pMethods) methods = twin.real;
      }
    }
    return methods->xSync(file, flags);
  }

  static inline std::string slowFolder;
  static inline std::chrono::milliseconds delay{0};
  static inline std::atomic<int> syncs = 0;
  static inline sqlite3_vfs* real = nullptr;
  // Files opened through it keep it, and its methods, for as long as they are open.
  static inline sqlite3_vfs own{};
  static inline std::mutex lock;
  static inline std::array<Twin, 8> twins{};
};

// The log is folded back into each file every two seconds when little is written, and each fold syncs the log and then
// the file; after a fold that copied the whole log, the next change starts the log afresh. Every change is answered all
// the same without waiting for a sync.
TEST(StandInsOnASlowDisk, ChangesAreAnsweredWithoutWaitingForTheDiskToSync) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  {
    const SlowSyncingDisk disk(folder, std::chrono::milliseconds(600));
    services::StandIns standIns(folder);
    const int port = std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1));
    ASSERT_EQ(Exchange(port, Http("POST", "/document/sync/init", CloudHeaders(), R"({"Coins":{"gold":0}})")).status,
              200);
    const int syncsBefore = SlowSyncingDisk::Syncs();
    for (int gold = 1; gold <= 4; ++gold) {
      SCOPED_TRACE("change " + std::to_string(gold));
      auto asked = steady_clock::now();
      const RawReply pushed = Exchange(
          port, Http("POST", "/document/sync", CloudHeaders(), R"({"Coins":{"gold":)" + std::to_string(gold) + "}}"));
      EXPECT_EQ(pushed.status, 200);
      EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(400)) << "the push waited for the disk";
      asked = steady_clock::now();
      const RawReply named = Exchange(
          port, WebCall("POST", "gamer/setName", {{"user_id", "p1"}, {"nickname", "Fern" + std::to_string(gold)}}));
      EXPECT_EQ(named.status, 200);
      EXPECT_EQ(Json::parse(named.body).value("code", 0), 200);
      EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(400)) << "the name waited for the disk";
      // Long enough for the next folds to come, and to copy and sync all that is in the logs.
      std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    }
    // The folds went on beside them, each waiting for its syncs.
    EXPECT_GE(SlowSyncingDisk::Syncs() - syncsBefore, 4);
    EXPECT_EQ(standIns.Cloud().TablesOf(kArchive), Json::parse(R"({"Coins":{"gold":4}})"));
  }
  // What was answered is in the files once they are closed.
  {
    services::StandIns standIns(folder);
    EXPECT_EQ(standIns.Cloud().TablesOf(kArchive), Json::parse(R"({"Coins":{"gold":4}})"));
  }
  std::filesystem::remove_all(folder);
}

// Each sync of a busy disk holds up the other writes to it for a while, so a steady trickle of small changes is folded
// back only every two seconds or so, with two syncs each time, rather than at every look at the log.
TEST(StandInsOnASlowDisk, ATrickleOfSmallChangesIsFoldedInWithFewSyncs) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  {
    const SlowSyncingDisk disk(folder, std::chrono::milliseconds(1));
    services::StandIns standIns(folder);
    const int port = std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1));
    ASSERT_EQ(Exchange(port, Http("POST", "/document/sync/init", CloudHeaders(), R"({"Coins":{"gold":0}})")).status,
              200);
    const int syncsBefore = SlowSyncingDisk::Syncs();
    const auto began = steady_clock::now();
    int gold = 0;
    while (steady_clock::now() - began < std::chrono::seconds(4)) {
      ++gold;
      EXPECT_EQ(Exchange(port, Http("POST", "/document/sync", CloudHeaders(),
                                    R"({"Coins":{"gold":)" + std::to_string(gold) + "}}"))
                    .status,
                200);
      EXPECT_EQ(Exchange(port, WebCall("POST", "gamer/setName",
                                       {{"user_id", "p1"}, {"nickname", "Fern" + std::to_string(gold)}}))
                    .status,
                200);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const double seconds = std::chrono::duration<double>(steady_clock::now() - began).count();
    // Two databases, each folded at most once every two seconds, and at most once more as the trickle begins.
    EXPECT_LE(SlowSyncingDisk::Syncs() - syncsBefore, 2 * 2 * (static_cast<int>(seconds / 2) + 1))
        << gold << " changes of each in " << seconds << " s";
    EXPECT_EQ(standIns.Cloud().TablesOf(kArchive), Json::parse(R"({"Coins":{"gold":)" + std::to_string(gold) + "}}"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fern
