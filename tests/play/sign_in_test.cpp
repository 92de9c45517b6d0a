/*
 * Plays the sign-in screen by taps and checks which archive the player ends up with: a guest's, a
 * platform account's, or the one chosen when the two differ. The helpers at the top drive the
 * login view and then wait until StorageManager reports the archive loaded, which has to happen
 * before a balance is read or changed. Tests that span several runs hand the same options to each
 * Playtest, so the data folder carries state from one to the next. Diamonds serve as the marker
 * that tells one archive from another.
 */
#include <gtest/gtest.h>

#include "account/user.h"
#include "ads_analytics/obtain_path.h"
#include "cloudstore/legacy/nvs_migrate.h"
#include "cloudstore/nv_storage.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/app/preferences.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "services/stand_in_services.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Files;
using platform::Preferences;

// Every expected balance is this plus what a run granted: 57 marks the archive given 7, 52 the one
// given 2.
constexpr int kStartDiamonds = 50;

void GiveDiamonds(int count) {
  CoinHelper::OperationNumber(CoinTypeEnum::Diamond, count, MonitorOperation::Plus, BI::ObtainPath::GM);
}
void WaitForArchive(Playtest& game) {
  game.WaitUntil("the archive", [] { return StorageManager::GetInstance().ArchiveLoaded; }, 60);
  // The loaded flag can be set before the state machine moves on, so it gets two frames to leave
  // the data state.
  game.Frames(2);
  EXPECT_NE(GameControl::GetCurrentStateId(), GAME_STATE_DATA_CIRCULATE);
}

void AgreeToTerms(Playtest& game) {
  WaitForView(game, UIDefine::UILoginView);
  game.Tap("UILoginView/toggle_Agree");
}

void SignInWithFacebook(Playtest& game) {
  AgreeToTerms(game);
  game.Tap("UILoginView/btn_Platform");
  game.Tap("UILoginView/btn_Facebook");
}

TEST(SignIn, AGuestMustAgreeFirstAndFindsTheirDiamondsInTheNextRun) {
  const PlaytestOptions options{.dataFolder = Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    WaitForView(game, UIDefine::UILoginView);
    game.Tap("UILoginView/btn_Guest");
    // A refusal gives nothing to wait for, so a wrongly accepted sign-in gets this long to change
    // the state.
    game.Wait(1);
    EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LOGIN);

    AgreeToTerms(game);
    game.Tap("UILoginView/btn_Guest");
    WaitForArchive(game);
    EXPECT_FALSE(StorageManager::GetInstance().ActiveCloud);
    GiveDiamonds(7);
  });

  Playtest game(options);
  WaitForArchive(game);
  // The first run never calls SaveAll, so 57 also shows that the grant was stored without an
  // explicit save.
  EXPECT_EQ(Diamonds(), kStartDiamonds + 7);
}

// With no web address for the terms, their link shows the game's own terms, above the sign-in, and opens no address.
TEST(SignIn, TheLinkInTheTermsOpensThem) {
  Playtest game;
  std::string opened;
  const Object listener;
  platform::Device::OnOpenUrl().Add({&listener, [&](std::string_view url) { opened = url; }});
  WaitForView(game, UIDefine::UILoginView);
  game.Tap("UILoginView/text_Terms");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  EXPECT_EQ(opened, "");
  EXPECT_EQ(game.Find("UIPureTextPopUpView/text_Desc")->GetComponent<platform::Text>()->GetText(),
            Localize("服务条款正文"));
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIPureTextPopUpView));
  EXPECT_TRUE(IsOpen(UIDefine::UILoginView));
}

TEST(SignIn, OfflineAPlatformFailsButAGuestCanPlay) {
  Playtest game({.offline = true});
  SignInWithFacebook(game);
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  EXPECT_FALSE(User::GetLastGameIsLogin());

  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(1);
  // The platform choices opened earlier are still up and are closed first; the terms stay agreed,
  // so only the guest button is left to tap.
  game.Tap("UILoginView/btn_ClosePlatform");
  game.Tap("UILoginView/btn_Guest");
  WaitForArchive(game);
}

TEST(SignIn, AnArchiveThatWillNotOpenStopsTheLoadUntilItDoes) {
  Playtest game;
  AgreeToTerms(game);
  Preferences::SetInt(NVSMigrate::CUR_DB_VERSION, NVSMigrate::TARGET_DB_VERSION);
  // Holding an archive open makes the sign-in's own attempt fail with the error expected below.
  NVStorage::SetupArchive("in_the_way");
  game.ExpectError("Only one storage archive");
  game.Tap("UILoginView/btn_Guest");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  EXPECT_FALSE(GameServer::GetInstance().player);

  // The archive must be released before OK is tapped, since that tap alone resumes the load, with
  // no second sign-in.
  NVStorage::ExitCurrentArchive();
  game.Tap("UIPureTextPopUpView/btn_OK");
  WaitForArchive(game);
}

// An account with 7 more diamonds in the cloud, on a device whose own archive has 2 more and has never been uploaded.
class ArchiveConflict : public testing::Test {
 protected:
  ArchiveConflict() {
    InAnotherRun([this] {
      Playtest game(options);
      SignInWithFacebook(game);
      WaitForArchive(game);
      GiveDiamonds(7);
      StorageManager::GetInstance().SaveAll(false);
      // The upload needs time to finish, because the local copy is deleted next and the cloud's is
      // then the only one with the 7.
      game.Wait(12);

      // The id is copied while the account is still signed in; the deletion needs it, and the user
      // is cleared last.
      const std::string account = User::GetUID();
      StorageManager::GetInstance().ExitArchive();
      NVStorage::ClearLoaclArchive(account, nullptr);
      User::ClearUserIdAndPlatform();
      game.Frames(2);
    });
    InAnotherRun([this] {
      Playtest game(options);
      AgreeToTerms(game);
      game.Tap("UILoginView/btn_Guest");
      WaitForArchive(game);
      GiveDiamonds(2);
      // Forgetting the user but not the archive brings the next run back to the login view with
      // the guest's 52 diamonds on the device.
      User::ClearUserIdAndPlatform();
    });
  }

  // Stops at the confirmation popup, so that a test can change conditions before Confirm lets the
  // choice take effect.
  static void AskToKeep(Playtest& game, const std::string& side) {
    SignInWithFacebook(game);
    WaitForView(game, UIDefine::UISelectArchiveView);
    game.Tap("UISelectArchiveView/" + side + "/btn_select");
    WaitForView(game, UIDefine::UIPureTextPopUpView);
  }

  static void Confirm(Playtest& game) {
    game.Tap("UIPureTextPopUpView/btn_OK");
    WaitForArchive(game);
  }

  // Initialised before the constructor's body runs, so both preparing runs and the test share one
  // folder, new for each test.
  const PlaytestOptions options{.dataFolder = Files::MakeTemporaryFolder()};
};

TEST_F(ArchiveConflict, TheCloudsCopyReplacesTheDevices) {
  Playtest game(options);
  AskToKeep(game, "CloudSavePart");
  Confirm(game);
  // 57 and not 59: the chosen copy replaces the other, and the two are never added up.
  EXPECT_EQ(Diamonds(), kStartDiamonds + 7);
  EXPECT_TRUE(StorageManager::GetInstance().ActiveCloud);
}

TEST_F(ArchiveConflict, TheDevicesCopyReplacesTheCloudsAndNobodyAsksAgain) {
  InAnotherRun([this] {
    Playtest game(options);
    AskToKeep(game, "CurrentProgressPart");
    Confirm(game);
  });
  // This run taps nothing, so a repeated question would leave the archive unloaded and fail the
  // wait.
  Playtest game(options);
  WaitForArchive(game);
  EXPECT_EQ(Diamonds(), kStartDiamonds + 2);
  EXPECT_TRUE(StorageManager::GetInstance().ActiveCloud);
}

TEST_F(ArchiveConflict, AFailedPullPlaysOnTheDeviceWithoutSynchronising) {
  Playtest game(options);
  AskToKeep(game, "CloudSavePart");
  // The services stop after the cloud's copy is chosen but before it is confirmed, so the pull
  // itself fails and the device keeps its 52.
  StopStandInServices();
  Confirm(game);
  game.Wait(1);
  EXPECT_EQ(Diamonds(), kStartDiamonds + 2);
  EXPECT_FALSE(StorageManager::GetInstance().ActiveCloud);
  EXPECT_FALSE(NVStorage::GetSyncStatus());
}

}  // namespace
}  // namespace fern
