/*
 * Runs the game up to login and checks what it then holds: table data and version after an offered
 * update, or whether assets load from bundles. The update tests construct the Playtest, call
 * OfferTable and only then RunToState, so that the files are in place before the game runs.
 */
#include <gtest/gtest.h>

#include "assets/manifests.h"
#include "assets/runtime/asset_manager.h"
#include "assets/version/game_version.h"
#include "base/crypto.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "pack/publish.h"
#include "playtest/playtest.h"
#include "services/stand_ins.h"

namespace fern {
namespace {

using platform::Files;
using services::StandIns;

// Has the stand-ins announce and serve an update of one table.
void OfferTable(std::string_view listed, std::string_view served) {
  const platform::Path home = StandIns::Current().Folder();
  // The manifest carries the MD5 of listed while the file holds served, so equal arguments make a
  // good download and different ones a checksum mismatch.
  const std::vector<RawAsset> list = {{"table_contactus.csv", Md5Hex(listed), ""}};
  Files::Write(home / "content/table_contactus.csv", served);
  Files::Write(home / "content" / AssetConstants::STREAMMING_SUMMARY_NAME, WriteManifest(list));
  Files::Write(home / "content" / AssetConstants::RESOURCES_VERSION_NAME, WriteManifest(ResourcesVersion{"1.5.0", 7}));
  Files::Write(home / "version.json",
               ReplaceAll(R"({"result":0,"resources":{"is_up":true,"config":{"streaming":"@","version":"@"}}})", "@",
                          StandIns::Current().Url() + "/content"));
}

TEST(StartUp, AHotUpdateReplacesATable) {
  Playtest game;
  OfferTable("id\nupdated\n", "id\nupdated\n");
  game.RunToState(GameConstants::GAME_STATE_LOGIN);
  EXPECT_TRUE(TableDatas::HasId("table_contactus", "updated"));
  EXPECT_EQ(GameVersion::GetInstance().CompleteFullVersion(), "1.5.0.7");
}

TEST(StartUp, AnUpdateThatIsCutOffLeavesTheOldData) {
  Playtest game;
  // The served bytes do contain the row "updated", so its absence below shows that a file failing
  // its checksum is not used even in part.
  OfferTable("id\nupdated\nmore\n", "id\nupdated\n");
  game.ExpectError("table_contactus.csv Failed!");
  game.RunToState(GameConstants::GAME_STATE_LOGIN);
  EXPECT_FALSE(TableDatas::HasId("table_contactus", "updated"));
  EXPECT_EQ(GameVersion::GetInstance().CompleteFullVersion(), "1.5.0");
}

TEST(StartUp, TheGameStartsFromBundles) {
  PlaytestOptions options;
  options.content = Files::MakeTemporaryFolder();
  Files::Write(options.content / "settings/bundles.ini", "assets.use_bundles = true\n");
  Playtest game(options);
  pack::ShipBundles(Files::ContentFolder());
  game.RunToState(GameConstants::GAME_STATE_LOGIN);
  game.Wait(1);
  EXPECT_TRUE(AssetManager::GetInstance().LoadsFromBundles());
}

}  // namespace
}  // namespace fern
