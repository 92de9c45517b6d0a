// A new player killed in the first minutes, before any auto-save: the next start finds the same player, not another
// new one. The account is on disk from its first save, whatever that save was for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "account/login_statistics.h"
#include "account/user.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/device.h"
#include "platform/app/files.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;

// Who the player is, as a restart should find them again.
struct Account {
  bool operator==(const Account&) const = default;

  std::string name;
  int64_t firstStart = 0;  // when the account was made
  int score = 0;
  // The first day of the login calendar and the first login's time, which the trusted clock gives once it answers.
  int64_t firstDay = 0;
  int64_t firstLogin = 0;
  // The ids kept in the preferences. A guest's archive does not go by them, so a start that lost the preferences
  // would still find the island, under another device and at the sign-in screen.
  std::string playerId;
  std::string deviceId;

  static Account Now() {
    const Player& player = *GameServer::GetInstance().player;
    const LoginStatistics& logins = *GameServer::GetInstance().loginStatistics;
    return {player.userDataProxy->GetUserHomeName(),
            player.generalGameProxy->GetFirstEnterGameTimeStamp(),
            Coins(GAMEOBJECT_FIGURE_HEROIC_SCORE),
            logins.FirstLoginGameTimeStamp(),
            logins.LoginStatiticsData().firstLoginGameTimeStamp,
            User::DeviceID(),
            platform::Device::UniqueIdentifier()};
  }
  std::string ToText() const {
    return name + " " + std::to_string(firstStart) + " " + std::to_string(score) + " " + std::to_string(firstDay) +
           " " + std::to_string(firstLogin) + " " + playerId + " " + deviceId;
  }
  static Account FromText(const std::string& text) {
    Account account;
    std::istringstream(text) >> account.name >> account.firstStart >> account.score >> account.firstDay >>
        account.firstLogin >> account.playerId >> account.deviceId;
    return account;
  }
};

void OpenTheCheckIn(Playtest& game) {
  UIManager& views = UIManager::GetInstance();
  for (int tries = 0; tries < 5 && !views.PanelIsOpen(UIDefine::UICheckInView); ++tries) {
    game.Wait(1.5f);
    if (views.PanelIsOpen(UIDefine::UISystemOpenIconFlyView)) {
      game.TapAt(platform::Screen::Size() / 2.0f);
    } else if (!views.PanelIsOpen(UIDefine::UICheckInView)) {
      game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
    }
  }
  game.WaitUntil("today's button", [&] {
    const Ref<platform::Node> button = game.Find("UICheckInView/btn_Receive");
    return button && button->ActiveInHierarchy();
  });
}

struct Moment {
  const char* name;
  bool offline;       // the player is made with no services, and the next start has them
  bool claimCheckIn;  // the first check-in day is taken, and the kill falls 0.03 s after the tap
};

class NewAccountKilled : public testing::TestWithParam<Moment> {};

TEST_P(NewAccountKilled, TheNextStartFindsTheSamePlayer) {
  const Moment& moment = GetParam();
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path seen = folder / "account_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .offline = moment.offline, .checkIn = !moment.offline});
    game.Start();
    game.Wait(85);  // well before the first auto-save
    if (moment.claimCheckIn) {
      OpenTheCheckIn(game);
      platform::Files::Write(seen, Account::Now().ToText());
      game.Tap("UICheckInView/btn_Receive");
      game.Wait(0.03f);
    } else {
      platform::Files::Write(seen, Account::Now().ToText());
    }
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const Account before = Account::FromText(platform::Files::Read(seen).value_or(""));
  ASSERT_FALSE(before.name.empty());
  InAnotherRun([&] {
    // Another seed, so that a name made afresh would not come out the same.
    Playtest game({.dataFolder = folder, .seed = 7});
    game.Start();
    const Account after = Account::Now();
    EXPECT_EQ(after.name, before.name) << "another player came back";
    EXPECT_EQ(after.firstStart, before.firstStart);
    EXPECT_FALSE(before.playerId.empty());
    EXPECT_EQ(after.playerId, before.playerId) << "the player's id was made afresh";
    EXPECT_EQ(after.deviceId, before.deviceId) << "the device's id was made afresh";
    EXPECT_GE(after.score, before.score);
    if (!moment.offline) {
      // The clock answered in the first run: its first day and time came back, not the second run's.
      EXPECT_GT(before.firstDay, 0);
      EXPECT_EQ(after.firstDay, before.firstDay) << "the login calendar's first day was lost";
      EXPECT_EQ(after.firstLogin, before.firstLogin) << "the first login's time was lost";
    }
    game.Quit();
  });
}

INSTANTIATE_TEST_SUITE_P(InTheFirstMinutes, NewAccountKilled,
                         testing::Values(Moment{"WithoutAClaim", false, false},
                                         Moment{"JustAfterTheFirstCheckIn", false, true},
                                         Moment{"MadeOfflineAndRestartedOnline", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fern
