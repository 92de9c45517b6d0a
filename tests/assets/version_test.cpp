/*
 * Covers how versions are compared, how an archive catches up with releases, and how answers of
 * the upgrade service are classified and acted on. Saved preferences, store assets, the clock and
 * settings are prepared first, because the version code reads its input from them.
 */
#include "assets/asset_settings.h"
#include "assets/version/game_version.h"
#include "assets/version/upgrade_strategy.h"
#include "assets/version/version_utility.h"
#include "base/crypto.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "tests/assets/asset_fixture.h"
#include "tests/support/archive.h"

namespace fern {
namespace {

using platform::Files;
using testing::ElementsAre;

using Versions = AssetFixture;

TEST_F(Versions, CompareFieldByField) {
  using VersionUtility::ConvertVersionInfo;
  // The result tells how the argument stands to the receiver: 10 is greater than 9 as a number,
  // though "10" sorts before "9" as text.
  EXPECT_EQ(ConvertVersionInfo("1.9.9").Compare(ConvertVersionInfo("1.10.0.7")), BaseCompareType::Greater);
  EXPECT_EQ(ConvertVersionInfo("2.0.0").Compare(ConvertVersionInfo("1.10.0")), BaseCompareType::Less);
  EXPECT_ANY_THROW(ConvertVersionInfo("1.5"));
}

TEST_F(Versions, AnOlderArchiveHearsOfEachReleaseThatItMissed) {
  OpenArchive();
  const platform::Path history = Files::MakeTemporaryFolder();
  Files::Write(history / "AndroidVersionHistory.json",
               R"({"versions":[{"version":"1.3.0"},{"version":"1.4.0"},{"version":"1.5.0"}]})");
  platform::AssetStore::Mount(platform::Bundle::OpenFolder(history));
  // The older form of the saved version, 1.3.0 in three separate keys; migration must take it over
  // and remove them.
  for (const auto& [key, value] : {std::pair("Major", 1), {"Minor", 3}, {"Phase", 0}})
    platform::Preferences::SetInt(key, value);

  GameVersion& version = GameVersion::GetInstance();
  std::vector<std::string> heard;
  version.AddVersionUpdateListener({this, [&](const std::string& release) { heard.push_back(release); }});
  // Imitates one start of the game. The list is cleared first, so each result holds just the
  // releases announced in that start.
  const auto load = [&] {
    heard.clear();
    OpenArchive();
    version.Init();
    version.MigrateData();
    version.CheckArchiveVersion();
    return heard;
  };
  EXPECT_THAT(load(), ElementsAre("1.4.0", "1.5.0"));
  EXPECT_FALSE(platform::Preferences::HasKey("Major"));
  // The first start brought the archive up to 1.5.0, so the second has nothing to announce.
  EXPECT_THAT(load(), ElementsAre());
  version.TestChangeGameVersion("1.0.0");
  EXPECT_THAT(load(), ElementsAre("1.3.0", "1.4.0", "1.5.0"));
  version.TestChangeGameVersion("1.6.0");
  EXPECT_THAT(load(), ElementsAre());
  // An archive newer than the game hears of no release and is set back to the game's version.
  EXPECT_EQ(version.LocalArchiveVersion(), "1.5.0");
}

TEST_F(Versions, EveryAnswerOfTheServiceReachesTheListener) {
  // Text that is not JSON, an empty answer and a nonzero result give Nil, while a good answer
  // without an update gives None. An app update goes before a resource update, and a streaming
  // value of the wrong type does not hide that resources are due.
  const std::pair<std::string, UpgradeType> cases[] = {
      {"<html>Sign in to this network</html>", UpgradeType::Nil},
      {"", UpgradeType::Nil},
      {R"({"result":1,"app":{"is_up":true}})", UpgradeType::Nil},
      {R"({"result":0,"app":null})", UpgradeType::None},
      {R"({"result":0,"app":{"is_up":true,"type":"1"},"resources":{"is_up":true}})", UpgradeType::Force},
      {R"({"result":0,"app":{"is_up":true,"type":"2"}})", UpgradeType::Soft},
      {R"({"result":0,"resources":{"is_up":true,"config":{"streaming":1}}})", UpgradeType::Resources},
  };
  Upgrade upgrade;
  std::optional<UpgradeType> heard;
  upgrade.AddUpgradeResponseListener(
      {this, [&](ConnectStage, const Ptr<UpgradeResponse>&, UpgradeType type) { heard = type; }});
  for (const auto& [text, type] : cases) {
    // Without the reset, a listener that was not called would pass on the previous case's type.
    heard.reset();
    upgrade.OnUpgradeResponse(ConnectStage::Success, text, 200);
    EXPECT_EQ(heard, type) << text;
  }
}

TEST_F(Versions, TheSignatureJoinsTimeAndTokenInOrder) {
  platform::Clock::SetUnixMilliseconds(1700000000500);
  platform::Settings::Set("version.token", "0abc");
  // The time goes in as whole seconds, and the two parts are joined in text order: "0abc" sorts
  // before "1700000000", "fabc" after it.
  EXPECT_EQ(Upgrade::Header().At("sign"), Md5Hex("0abc1700000000"));
  platform::Settings::Set("version.token", "fabc");
  EXPECT_EQ(Upgrade::Header().At("sign"), Md5Hex("1700000000fabc"));
}

TEST_F(Versions, AnIncompleteDataUpdateStillLetsStartUpGoOn) {
  // The config has a streaming address and nothing else. What is there must still be applied and
  // the gap logged, and the callback must come, or start-up would hang.
  const auto response = UpgradeResponse::Parse(R"({"resources":{"is_up":true,"config":{"streaming":"http://cdn"}}})");
  bool wentOn = false;
  UpgradeStrategy::ApplyUpgradeProcess(response->Type())->Execute(response, {this, [&] { wentOn = true; }});
  EXPECT_TRUE(wentOn);
  EXPECT_TRUE(AssetSettings::Current().MUST_DOWNLOAD);
  EXPECT_EQ(AssetSettings::Current().cdn_streaming_url, "http://cdn");
  EXPECT_THAT(errors.text, testing::HasSubstr("has something wrong"));
}

}  // namespace
}  // namespace fern
