/*
 * Runs the startup of the assets against a content server that is only a folder, reached through
 * file URLs. The fixture makes an old shipped edition and a newer one on the server; each test
 * then damages, removes or changes something before it starts the update. What counts afterwards
 * is which edition a table or the note comes from, what is left in the cache, and which errors
 * were logged. Some tests run a single startup task or the hotfix operation instead of the whole
 * sequence.
 */
#include <nlohmann/json.hpp>

#include "assets/asset_settings.h"
#include "assets/runtime/asset_manager.h"
#include "assets/startup/bundle_tasks.h"
#include "assets/startup/game_init_asset.h"
#include "assets/startup/hotfix_operation.h"
#include "assets/startup/hotfix_tasks.h"
#include "assets/startup/read_file_task.h"
#include "assets/version/game_version.h"
#include "base/crypto.h"
#include "pack/publish.h"
#include "tests/assets/asset_fixture.h"

namespace fern {
namespace {

using platform::Files;
using platform::Path;
using platform::TextAsset;
using testing::HasSubstr;

// A shipped data folder, and a content server that offers a newer one.
class HotUpdate : public AssetFixture {
 protected:
  // The old edition is bundled and the new one exported before the content folder is set and the
  // asset store reset, so the store begins with finished folders. The 7 given to the export
  // returns as the last part of the version 1.5.0.7.
  HotUpdate() {
    MakeData(shipped, "old");
    pack::ShipBundles(shipped);
    const Path newer = Files::MakeTemporaryFolder();
    MakeData(newer, "new");
    pack::ExportUpdate(newer, server, 7);

    Files::SetContentFolder(shipped);
    platform::AssetStore::Reset();
    settings.cdn_streaming_url = settings.cdn_resources_version_url = "file://" + serverFiles.string();
    settings.cdn_bundle_url = "file://" + serverBundles.string();
    settings.MUST_DOWNLOAD = true;
  }

  // Only a.csv and b.csv carry the edition in their text, so their hashes differ between the two
  // folders while that of same.csv agrees. The same holds for the bundled files: the note changes,
  // the seal doesn't.
  static void MakeData(const Path& folder, const std::string& edition) {
    std::vector<RawAsset> list;
    for (const auto& [name, text] : {std::pair("a.csv", edition), {"b.csv", edition}, {"same.csv", "same"}}) {
      Files::Write(folder / "CSVAssets" / name, text);
      list.push_back({name, Md5Hex(text), "CSVAssets"});
    }
    Files::Write(folder / AssetConstants::STREAMMING_SUMMARY_NAME, WriteManifest(list));
    Files::Copy(Files::ProgramFolder() / "data/AndroidVersionHistory.json", folder / "AndroidVersionHistory.json");
    Files::Write(folder / "notes/note.txt", edition + " seal");
    Files::Write(folder / "seals/seal.txt", "note");
    Files::Write(folder / "fonts/plain.material", "<material/>");
  }

  // Reads by way of the game's own task, so the answer may come from the cache or from the shipped
  // folder, and the text tells which.
  static std::string ReadTable(std::string_view name) {
    ReadFileTask reader(AssetManager::GetInstance().streamingStrategy, "", name, "CSVAssets");
    Complete(reader.Execude());
    return reader.data;
  }

  // A failed update must leave nothing behind: neither a changed table nor either of the two lists
  // may stand in the cache. The loading progress still has to reach 1, so the startup ends in
  // spite of the failure.
  void ExpectOldData() {
    EXPECT_EQ(ReadTable("a.csv"), "old");
    for (const char* name : {"a.csv", "b.csv", "streamming_files_summary.json", "resources_version.json"}) {
      EXPECT_FALSE(Files::Exists(ReadFileTask::GetLocalPath(name))) << name;
    }
    EXPECT_EQ(GameInitAsset::loadingProgress, 1);
  }

  // Leaves the bundles as the only copy of the assets.
  void UseBundles(bool fromServer) {
    Files::Delete(shipped / "notes");
    Files::Delete(shipped / "seals");
    platform::AssetStore::Reset();
    settings.USE_STREAMING_BUNDLE = true;
    settings.ACTIVE_HOTFIX_BUNDLE = fromServer;
  }
  std::string Note() { return resources.LoadAssets<TextAsset>("note")->text; }

  AssetSettings& settings = AssetSettings::Current();
  // The order matters here: the last two paths are built from `server`, so it must be declared
  // before them.
  const Path shipped = Files::MakeTemporaryFolder();
  const Path server = Files::MakeTemporaryFolder();
  const Path serverFiles = server / AssetConstants::STREAMMING_EXPORT_PATH;
  const Path serverBundles = server / AssetConstants::ASSET_EXPORT_BUNDLE_PATH;
};

TEST_F(HotUpdate, ReplacesTheChangedTablesOnly) {
  Complete(TaskOperation::Start());
  EXPECT_EQ(ReadTable("a.csv"), "new");
  EXPECT_EQ(ReadTable("same.csv"), "same");
  EXPECT_FALSE(Files::Exists(ReadFileTask::GetLocalPath("same.csv")));
  EXPECT_EQ(GameVersion::GetInstance().CompleteFullVersion(), "1.5.0.7");
  EXPECT_EQ(errors.text, "");
}

TEST_F(HotUpdate, AFileThatFailsItsHashLeavesTheOldData) {
  // The text no longer fits the hash in the server's list. Although a.csv is intact, it mustn't be
  // kept either.
  Files::Write(serverFiles / "b.csv", "ne");
  Complete(TaskOperation::Start());
  ExpectOldData();
  EXPECT_THAT(errors.text, HasSubstr("b.csv Failed!"));
}

TEST_F(HotUpdate, AFileThatCannotBeFetchedLeavesTheOldDataEvenWithAStaleDownloadAbout) {
  Files::Delete(serverFiles / "b.csv");
  // The leftover holds just the text that the update wants, so it would pass a hash check if the
  // failed fetch went unnoticed.
  Files::Write(ReadFileTask::GetTempPath("b.csv"), "new");
  Complete(TaskOperation::Start());
  ExpectOldData();
}

TEST_F(HotUpdate, AListWhoseNamesLeaveTheCacheIsRefused) {
  // The file exists on the server and the list gives its right hash, so only the check of the name
  // can stop it.
  Files::Write(serverFiles / "../evil", "new");
  for (const char* name : {"../evil", "/evil", "a\\b", "..", ""}) {
    // Emptied in each round, so every name has to bring about its own error. The sound entry for
    // a.csv in the same list shows that the whole list is refused, not one row.
    errors.text.clear();
    const std::vector<RawAsset> list = {{"a.csv", Md5Hex("new"), ""}, {name, Md5Hex("new"), ""}};
    Files::Write(serverFiles / AssetConstants::STREAMMING_SUMMARY_NAME, WriteManifest(list));
    Complete(TaskOperation::Start());
    ExpectOldData();
    EXPECT_THAT(errors.text, HasSubstr("streamming_files_summary.json is damaged"));
  }
  EXPECT_FALSE(Files::Exists(Files::DataFolder() / "evil"));
}

TEST_F(HotUpdate, WithoutALocalListEverythingIsFetched) {
  Files::Delete(shipped / AssetConstants::STREAMMING_SUMMARY_NAME);
  Complete(TaskOperation::Start());
  EXPECT_EQ(Files::Read(ReadFileTask::GetLocalPath("same.csv")), "same");
}

TEST_F(HotUpdate, ACacheMadeForAnotherClientIsIgnored) {
  // No download is asked for, so only the cache could change the data. Its list is marked 1.4.0
  // while the client is 1.5.0, and the cached table is passed over.
  settings.MUST_DOWNLOAD = false;
  Files::Write(ReadFileTask::GetLocalPath("a.csv"), "cached");
  Files::Write(ReadFileTask::GetLocalPath("resources_version.json"), WriteManifest(ResourcesVersion{"1.4.0", 3}));
  Complete(TaskOperation::Start());
  EXPECT_EQ(ReadTable("a.csv"), "old");
  EXPECT_EQ(GameVersion::GetInstance().CompleteFullVersion(), "1.5.0");
}

TEST_F(HotUpdate, ShippedBundlesStayWhileAnAssetOrItsDependencyIsHeld) {
  UseBundles(false);
  Complete(TaskOperation::Start());
  // The kept operation holds the note, and through it the seal, so both files outlast the six
  // seconds. Once it is disposed of, the same span is enough for both to go, and a later load
  // brings them back.
  const Ptr<AssetOperation> note = resources.LoadAssetsAsync<TextAsset>("note", {});
  Wait(6);
  EXPECT_EQ(note->asset.Cast<TextAsset>()->text, "old seal");
  EXPECT_TRUE(platform::AssetStore::HasFile("seal.txt"));

  note->Dispose();
  Wait(6);
  EXPECT_FALSE(platform::AssetStore::HasFile("note.txt"));
  EXPECT_FALSE(platform::AssetStore::HasFile("seal.txt"));
  EXPECT_EQ(Note(), "old seal");
  EXPECT_EQ(errors.text, "");
}

TEST_F(HotUpdate, AMissingBundleGivesNoAssetAndAnErrorThatNamesIt) {
  UseBundles(false);
  // Only the bundle goes; the manifest beside it stays as it was.
  Files::Delete(shipped / "AssetBundles/notes");
  Complete(TaskOperation::Start());
  EXPECT_FALSE(resources.LoadAssets<TextAsset>("note"));
  EXPECT_THAT(errors.text, HasSubstr("AssetBundles/notes"));
}

TEST_F(HotUpdate, AMissingManifestFailsItsTask) {
  Files::Delete(shipped / "AssetBundles/asset_summary.json");
  // Run by itself, so that its own error flag and text can be read.
  LocalInitBundleTask task;
  Complete(task.Execude());
  EXPECT_TRUE(task.isError);
  EXPECT_THAT(task.error, HasSubstr("asset_summary.json"));
  EXPECT_FALSE(AssetManager::GetInstance().IsInited());
}

TEST_F(HotUpdate, ChangedBundlesAreFetchedOnceAndUnchangedOnesNever) {
  UseBundles(true);
  // The seal is the same in both editions, so an attempt to fetch its bundle would fail here and
  // leave an error. Deleting the rest after the start shows that the note comes from a copy
  // already fetched.
  Files::Delete(serverBundles / "seals");
  Complete(TaskOperation::Start());
  Files::Delete(serverBundles);
  EXPECT_EQ(Note(), "new seal");
  EXPECT_EQ(errors.text, "");
}

TEST_F(HotUpdate, ABundleThatFailsItsChecksumFallsBackOnTheShippedOne) {
  UseBundles(true);
  // The failed fetch is reported by the task, yet the note still loads from the bundle that was
  // shipped.
  Files::Write(serverBundles / "notes", "cut off");
  RemoteInitBundleTask task;
  Complete(task.Execude());
  EXPECT_TRUE(task.isError);
  EXPECT_EQ(Note(), "old seal");
}

TEST_F(HotUpdate, TheHotfixOperationFollowsItsConfiguration) {
  UseBundles(true);
  const Path versions = server / "v_1_5_0";
  // Written before the copies, because std::filesystem::copy makes the target folder but not the
  // one above it. Folder 0 gets the old bundles and folder 2 the new ones, so "new seal" shows
  // that current_version was followed; last_version 1 has no folder here.
  Files::Write(versions / "hot_fix_config.json",
               R"({"base_version":0,"current_version":"2","last_version":"1","active_timestamp":1620382135})");
  std::filesystem::copy(shipped / "AssetBundles", versions / "hotfix_0");
  std::filesystem::copy(serverBundles, versions / "hotfix_2");
  settings.cdn_bundle_url = "file://" + server.string();
  Complete(HotfixOperation::Start());
  EXPECT_EQ(Note(), "new seal");
}

// An activation time that no 64-bit number holds is refused as a garbled configuration is, not read as some time.
TEST_F(HotUpdate, TheHotfixOperationRefusesAnActivationTimeBeyondItsNumber) {
  UseBundles(true);
  settings.cdn_bundle_url = "file://" + server.string();
  // The second value is 2 to the power of 64, one more than an unsigned 64-bit number holds, and
  // the third lies below the smallest signed one, about -9.2e18. They are joined in without
  // quotes, so they are read as JSON numbers.
  for (const char* time : {"1e300", "18446744073709551616", "-1e19"}) {
    Files::Write(
        server / "v_1_5_0" / "hot_fix_config.json",
        std::string(R"({"base_version":0,"current_version":"2","last_version":"1","active_timestamp":)") + time + "}");
    EXPECT_THROW(Complete(HotfixOperation::Start()), nlohmann::json::out_of_range) << time;
  }
}

}  // namespace
}  // namespace fern
