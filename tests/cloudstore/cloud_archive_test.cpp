/*
 * Exercises the player's archive from end to end: a local encrypted database, its migration from
 * the older form, and its sync with a local cloud service that can be told to fail. The fixture
 * sets up the storage, opens an archive with one Coins table and turns callbacks into results that
 * a test can wait for. A second client plays another device, and direct SQL damages the file
 * behind the storage's back. Most tests follow the order migrate, set up, save, connect, start
 * sync; sync errors and kick-outs arrive separately through subscriptions.
 */
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/database/nvs_encrypt_tool.h"
#include "cloudstore/legacy/nvs_migrate.h"
#include "cloudstore/legacy/nvs_pc.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/sync/nvs_http.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "tests/support/services_fixture.h"

namespace fern {
namespace {

using platform::Settings;
using services::Fault;
using services::Service;

// The space and the # have to be escaped in a URL, so the id also checks that requests carry it
// unharmed.
const std::string kPlayer = "player #1";

// It is an Object as well, so that it can be the owner of the callbacks it hands out.
class CloudArchive : public ServicesFixture, public Object {
 protected:
  CloudArchive() {
    NVStorage::InitSDK(Settings::Get("cloud.app_id"), standIns.Url(), Settings::Get("cloud.key"), false, "phone");
    NVStorage::ConfigManualTables({"Coins"});
    NVStorage::SubSyncErrorOccur({this, [this](const NVSError& error) { syncErrors.push_back(error); }});
    NVStorage::SubKickOut({this, [this](const std::string&) { ++kickOuts; }});
  }

  // Takes any of the storage's callbacks, and Outcome waits for it.
  auto Listen() {
    // The old result is cleared when the callback is made, before the request starts, so even an
    // answer given at once is kept. One outcome is shared, so waiting for two requests at the same
    // time would mix them up.
    outcome.reset();
    return [this](bool ok, const auto&...) { outcome = ok; };
  }
  bool Outcome() {
    RunUntil([this] { return outcome.has_value(); });
    return *outcome;
  }
  // The comma runs the request first and then returns what Outcome waited for.
  bool Migrate() { return NVSMigrate::MigrateDataIfNeeded({this, Listen()}), Outcome(); }
  bool Connect() { return NVStorage::ConnectArchive({this, Listen()}), Outcome(); }
  bool Pull() { return NVStorage::Pull({this, Listen()}), Outcome(); }
  bool Push() { return NVStorage::Push({this, Listen()}), Outcome(); }

  // The archive can be set up only after migration, and the table needs an open archive to be
  // saved. A failed ASSERT leaves just this function, not the test that called it.
  void OpenWithGold(int gold) {
    ASSERT_TRUE(Migrate());
    ASSERT_TRUE(NVStorage::SetupArchive(kPlayer));
    coins = NVStorage::SetTableTreeRootNode(NVSObjectNode::Create("Coins"));
    ASSERT_TRUE(SaveGold(gold));
  }
  bool SaveGold(int gold) { return coins->AddBasicNode("gold", gold), coins->SyncTable2DB(); }
  static void StartSync() {
    NVStorage::StartSync();
    // Sync starts in the background; going on before the status turns true would test an archive
    // not yet in sync.
    RunUntil(&NVStorage::GetSyncStatus);
  }
  // Goes through GetData instead of the coins member, so it tells what was stored, not what the
  // test last set in memory. It throws when gold is missing.
  static int LocalGold() { return NVStorage::GetData<NVSObjectNode>("Coins")->GetBasicByName<int>("gold").value(); }
  NVSJsonValue CloudCoins() { return standIns.Cloud().TablesOf(kPlayer)["Coins"]; }

  // Same app and key, but another device name, so the service sees a second device of the same
  // player.
  static NVSHttp Tablet() {
    return {Settings::Get("cloud.url"), {Settings::Get("cloud.app_id"), Settings::Get("cloud.key"), "tablet"}};
  }
  NVSHttp::Callback ListenToTablet() {
    return {this, [done = Listen()](const NVSHttp::Reply& reply) { done(!reply.error); }};
  }
  void TabletUploadsGold(int gold) {
    Tablet().InitRemoteArchive(kPlayer, fmt::format(R"({{"Coins":{{"gold":{}}}}})", gold), "tablet-db",
                               ListenToTablet());
    ASSERT_TRUE(Outcome());
  }

  // Opens a connection of its own to the archive's file, so the storage knows nothing of the
  // change.
  static void Tamper(const std::string& statement) {
    SQLiteHelper(ArchiveFiles::PathOf(kPlayer)).ExecuteQuery(statement);
  }
  static void RefuseWrites() {
    // The trigger is part of the file and refuses each insert into the tables until a test drops
    // it.
    Tamper("CREATE TRIGGER refusal BEFORE INSERT ON NVS_TABLE_TABLES BEGIN SELECT RAISE(ABORT, 'full'); END");
  }
  // Builds what migration reads: the table's plain JSON, the database's id and a batch of changes
  // not yet uploaded.
  static void WriteLegacyArchive() {
    platform::Files::MakeFolder(NVSPC::LegacyFolder());
    SQLiteHelper legacy(NVSPC::LegacyFolder() / (kPlayer + ".db"));
    legacy.ExecuteQuery(R"(CREATE TABLE Tables AS SELECT 'Coins' AS name, '{"gold":77}' AS data)");
    legacy.ExecuteQuery("CREATE TABLE MAP AS SELECT 'dbId' AS key, 'old-db' AS value");
    legacy.ExecuteQuery(R"(CREATE TABLE RemoteBatch AS SELECT '[{"path":"Coins.gold"}]' AS data)");
  }

  Ptr<NVSObjectNode> coins;
  std::optional<bool> outcome;
  std::vector<NVSError> syncErrors;
  int kickOuts = 0;
};

TEST_F(CloudArchive, FirstConnectionUploadsAndLiveSyncFollows) {
  OpenWithGold(5);
  // The table's content must not be readable in the file.
  EXPECT_FALSE(ContainsText(*platform::Files::Read(ArchiveFiles::PathOf(kPlayer)), "gold"));
  ASSERT_TRUE(Connect());
  EXPECT_EQ(CloudCoins().dump(), R"({"gold":5})");

  StartSync();
  const int64_t created = NVStorage::LatestUploadTime();
  coins->Item("gold")->RemoveSelf();
  // This is 2^53 + 1, which a double cannot hold: passing through one anywhere would turn the
  // final 3 into a 2.
  coins->AddObjectNode("bank")->AddBasicNode("gems", int64_t{9007199254740993});
  ASSERT_TRUE(coins->SyncTable2DB());
  Pass(5);
  // The upload time follows the service's clock, which moved on by 5 seconds; waiting for it shows
  // that the change arrived without a manual push.
  RunUntil([&] { return NVStorage::LatestUploadTime() == created + 5; });
  EXPECT_EQ(CloudCoins().dump(), R"({"bank":{"gems":9007199254740993}})");
  EXPECT_TRUE(syncErrors.empty());
}

TEST_F(CloudArchive, ConflictIsSettledByTakingTheCloudCopy) {
  TabletUploadsGold(900);
  OpenWithGold(5);
  std::string owner;
  NVSJsonValue found;
  NVStorage::ConnectArchive({this, [&](bool, const auto&, const auto& info) { owner = info.value().ownerId; }});
  // A path without a value must come back as null, not be left out or fail the whole query.
  NVStorage::QueryRemoteArchive({"Coins.gold", "Coins.gems"},
                                {this, [&](bool, const auto&, const auto& v) { found = v; }});
  RunUntil([&] { return !owner.empty() && !found.is_null(); });
  EXPECT_EQ(owner, "tablet-db");
  EXPECT_EQ(found.dump(), R"({"Coins.gold":900,"Coins.gems":null})");

  RefuseWrites();
  // The pull gets its data but cannot store it, so it must fail as a whole and leave the old 5 in
  // place.
  EXPECT_FALSE(Pull());
  EXPECT_EQ(LocalGold(), 5);
  Tamper("DROP TRIGGER refusal");
  EXPECT_TRUE(Pull());
  EXPECT_EQ(LocalGold(), 900);
}

TEST_F(CloudArchive, ConflictIsSettledByKeepingTheLocalCopy) {
  TabletUploadsGold(900);
  OpenWithGold(5);
  // Connecting succeeds even though another database owns the cloud copy; the conflict shows once
  // sync starts.
  ASSERT_TRUE(Connect());
  SaveGold(6);
  NVStorage::StartSync();
  RunUntil([this] { return !syncErrors.empty(); });
  EXPECT_EQ(syncErrors[0].m_ErrorCode, 403);

  // Pushing makes the local copy the cloud's, after which live sync is accepted and carries the 7
  // by itself.
  ASSERT_TRUE(Push());
  EXPECT_EQ(CloudCoins()["gold"], 6);
  SaveGold(7);
  StartSync();
  EXPECT_EQ(CloudCoins()["gold"], 7);
}

TEST_F(CloudArchive, ASecondDeviceKicksTheFirstOut) {
  OpenWithGold(5);
  ASSERT_TRUE(Connect());
  StartSync();
  // A pull by the tablet takes the archive over, so the phone is told once, its sync stops and its
  // local data stays.
  Tablet().Pull(kPlayer, "tablet-db", ListenToTablet());
  RunUntil([this] { return kickOuts == 1; });
  EXPECT_FALSE(NVStorage::GetSyncStatus());
  EXPECT_EQ(LocalGold(), 5);
}

TEST_F(CloudArchive, LegacyArchiveIsMigratedAndRetriedAfterAFailure) {
  WriteLegacyArchive();
  // An older archive still waits for migration, and opening a new one now would hide the player's
  // old data.
  EXPECT_THROW(NVStorage::SetupArchive(kPlayer), Error);
  // A table with the wrong columns makes the migration fail; the version must stay 0 so that the
  // next attempt runs again.
  Tamper("CREATE TABLE NVS_TABLE_TABLES(unfit)");
  EXPECT_FALSE(Migrate());
  EXPECT_EQ(NVSMigrate::CurDBVersion(), 0);

  // A file that has lost its tables is a damaged archive, not a new one, so the way is cleared by taking it away.
  EXPECT_THROW(NVStorageDB(ArchiveFiles::PathOf(kPlayer), /*initDB=*/true), Error);
  ASSERT_TRUE(platform::Files::Delete(ArchiveFiles::PathOf(kPlayer)));
  ASSERT_TRUE(Migrate());
  ASSERT_TRUE(NVStorage::SetupArchive(kPlayer));
  EXPECT_EQ(LocalGold(), 77);
  EXPECT_EQ(NVStorage::LocalDBId(), "old-db");
}

TEST_F(CloudArchive, AMisbehavingServiceGivesErrorsAndLosesNothing) {
  OpenWithGold(5);
  ASSERT_TRUE(Connect());
  int gold = 5;
  // The rounds build on each other: gold goes from 6 to 9, and each round has to recover fully
  // before the next fault.
  for (const Fault fault : {Fault::Refuse, Fault::Hang, Fault::Garbage, Fault::Drop}) {
    StartSync();
    standIns.SetFault(Service::Cloud, fault);
    SaveGold(++gold);
    syncErrors.clear();
    // Time moves a second with each check, so delays and timeouts in the sync can run out.
    RunUntil([this] { return Pass(1), !syncErrors.empty(); });

    int failures = 0;
    // Counts a failure only if it comes with an error, so a bare false would leave the wait below
    // unfinished.
    const auto count = [&failures](bool ok, const auto& error, const auto&...) { failures += !ok && error; };
    NVStorage::ConnectArchive({this, count});
    NVStorage::QueryRemoteArchive({"Coins.gold"}, {this, count});
    NVStorage::Pull({this, count});
    NVStorage::Push({this, count});
    // A service that never answers is given up when the transfer times out, so the clock has to
    // pass that limit.
    if (fault == Fault::Hang) Pass(NVSHttp::kTransferTimeout + 1);
    RunUntil([&] { return failures == 4; });
    EXPECT_EQ(LocalGold(), gold);

    // Takes the tree read from the stored table, so the next round changes the same data that sync
    // uploads.
    coins = NVStorage::GetData<NVSObjectNode>("Coins");
    standIns.SetFault(Service::Cloud, Fault::None);
    StartSync();
    EXPECT_EQ(CloudCoins()["gold"], gold);
  }
}

TEST_F(CloudArchive, AnUnreadableTableIsNeverTakenForAnEmptyOne) {
  OpenWithGold(5);
  ASSERT_TRUE(Connect());
  SaveGold(6);
  // The dot is not in the Base64 alphabet, so the text cannot be decoded.
  Tamper("UPDATE NVS_TABLE_TABLES SET data = 'not.base64'");
  EXPECT_THROW(LocalGold(), Error);
  EXPECT_FALSE(Push());
  NVStorage::StartSync();
  RunUntil([this] { return !syncErrors.empty(); });
  // Taking the table for empty would have wiped the cloud's copy; it must keep the 5 from the
  // connection.
  EXPECT_EQ(CloudCoins()["gold"], 5);
}

TEST_F(CloudArchive, AFailedSaveIsReportedAndWrittenByTheNext) {
  OpenWithGold(5);
  RefuseWrites();
  EXPECT_FALSE(SaveGold(6));
  coins->ASyncTable2Db({this, Listen()});
  EXPECT_FALSE(Outcome());
  Tamper("DROP TRIGGER refusal");
  // Nothing is changed before this save, so the 6 can only come from what the failed ones left
  // pending.
  EXPECT_TRUE(coins->SyncTable2DB());
  EXPECT_EQ(LocalGold(), 6);
}

// A large map's table is several times the database's page cache, and is written into its row a part at a time:
// written over twice, it comes back whole each time, stored as the same text, of the same kind, as a small table's,
// and the file stays sound. A write refused halfway leaves what was there.
TEST_F(CloudArchive, ATableLargerThanThePageCacheIsWrittenOverWhole) {
  OpenWithGold(5);
  const auto stored = [] {
    const std::vector<SQLiteHelper::Row> rows = SQLiteHelper(ArchiveFiles::PathOf(kPlayer))
                                                    .ExecuteQuery(
                                                        "SELECT typeof(data) AS kind, data FROM "
                                                        "NVS_TABLE_TABLES WHERE name = 'Coins'");
    return rows.size() == 1 ? std::pair(OrEmpty(SQLiteHelper::TextOf(rows[0], "kind")),
                                        OrEmpty(SQLiteHelper::TextOf(rows[0], "data")))
                            : std::pair(std::string(), std::string());
  };
  for (const char last : {'a', 'b'}) {
    // 6 << 20 is 6 MiB. The last letter differs between the rounds, so a leftover of the first
    // text would show.
    const std::string text = std::string(6 << 20, 'x') + last;
    coins->AddBasicNode("notes", text);
    const std::string plain = NVSJSON::Serialize(*coins);
    ASSERT_TRUE(coins->SyncTable2DB());
    const auto [kind, data] = stored();
    EXPECT_EQ(kind, "text");
    // EXPECT_TRUE instead of EXPECT_EQ, so that a failure does not print megabytes.
    EXPECT_TRUE(data == NVSEncryptTool::ToCiphertext(plain)) << "the text ending in " << last;
    coins = NVStorage::GetData<NVSObjectNode>("Coins");  // read back from the file, and the table's tree from now on
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->GetBasicByName<std::string>("notes") == text) << "the text ending in " << last;
    EXPECT_EQ(coins->GetBasicByName<int>("gold"), 5);
  }
  const std::string before = stored().second;
  // Unlike RefuseWrites, this trigger fires after the insert, when the row has already been
  // touched, so the rollback is put to the test.
  Tamper("CREATE TRIGGER refusal AFTER INSERT ON NVS_TABLE_TABLES BEGIN SELECT RAISE(ABORT, 'full'); END");
  coins->AddBasicNode("notes", std::string(6 << 20, 'y'));
  EXPECT_FALSE(coins->SyncTable2DB());
  EXPECT_TRUE(stored().second == before);
  Tamper("DROP TRIGGER refusal");
  // SQLite answers a sound file with a single row holding "ok".
  const std::vector<SQLiteHelper::Row> check =
      SQLiteHelper(ArchiveFiles::PathOf(kPlayer)).ExecuteQuery("PRAGMA integrity_check");
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(SQLiteHelper::TextOf(check.front(), "integrity_check"), "ok");
}

TEST_F(CloudArchive, NothingOfOneAccountReachesTheNext) {
  OpenWithGold(5);
  ASSERT_TRUE(Connect());
  // This table is not in the list of manual tables, so it checks the other kind as well.
  NVStorage::SetTableTreeRootNode(NVSObjectNode::Create("Automatic"));
  NVStorage::Pull({this, Listen()});
  // Leaves while the pull is still on its way; its callback must come with a failure and its data
  // must not land in the next archive.
  NVStorage::ExitCurrentArchive();
  // Ids become file names, so path separators, control characters and a snapshot's ending are
  // refused.
  for (const char* id : {"../x", "a/b", "a\n", "a_snapshot"}) EXPECT_THROW(NVStorage::SetupArchive(id), ArgumentError);

  ASSERT_TRUE(NVStorage::SetupArchive("next"));
  // coins still belongs to the account that was left, so saving it must fail instead of writing
  // into the new archive.
  EXPECT_FALSE(SaveGold(6));
  Pass(1);
  EXPECT_FALSE(Outcome());
  NVStorage::ExitCurrentArchive();
  EXPECT_TRUE(NVStorage::isArchiveEmpty("next"));
}

}  // namespace
}  // namespace fern
