// The tasks of a level that the player did on the way and left unclaimed when the winning merge ended it: their awards
// go to the new homeland's mailbox with the win, and arrive there in mail bubbles. Killed at the winning merge, on the
// win's screen, as the mail arrives on the island and after the island's next save point, the next start finds each
// award exactly once, and so does the start after it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "checkin_mail/mail_post_controller.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "ranking/level_activity_control.h"
#include "shop/grant_save.h"
#include "tests/support/another_run.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/task_awards.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;

constexpr int kTulipTerrace = 202;  // its drags do its first and third tasks on the way
constexpr int kCoinAward = 9301;    // the first task's

enum class Moment { AtTheWinningMerge, OnTheWinsScreen, AsTheMailArrives, AfterTheIslandsSavePoint };

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Plays the terrace up to its last drag, takes a save point, notes what the tasks owe, wins, and dies at the moment.
void PlayAndDie(Playtest& game, Moment moment, const fs::path& kept) {
  game.Start();
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(1);
  WinLevel(game, kTulipTerrace, LevelDrags::AllButTheLast);
  game.Wait(1);
  if (!SaveGrantNow()) return;
  const std::map<int, int> owed = UnclaimedTaskAwards(kTulipTerrace);
  nlohmann::json noted = nlohmann::json::object();
  for (const auto& [article, count] : owed) noted[std::to_string(article)] = count;
  if (!platform::Files::Write(kept, noted.dump())) return;

  // Killed as the win is told, in the frame of the merge that wins: the win is saved only after it.
  if (moment == Moment::AtTheWinningMerge) {
    AddEventListener(MSG_LEVEL_COMPLETE, Action<LevelCompleteStuta>::Unowned([](LevelCompleteStuta state) {
                       if (state == LevelCompleteStuta::Succeed) raise(SIGKILL);
                     }));
  }
  WinLevel(game, kTulipTerrace, LevelDrags::TheLast);
  game.WaitUntil("the win", [] { return IsOpen(UIDefine::UILevelCompleteView); }, 20);
  game.Wait(2);
  if (moment == Moment::OnTheWinsScreen) raise(SIGKILL);
  for (int tries = 0; tries < 20 && GameControl::GetCurrentStateId() != GAME_STATE_HEROIC_INSTANCE; ++tries) {
    game.Wait(1.5f);
    for (const char* view :
         {UIDefine::UIIllustrationPopUpNewOneView, UIDefine::UILevelUpView, UIDefine::UILevelCompleteView}) {
      if (!IsOpen(view)) continue;
      game.Tap(std::string(view) + "/Panel");
      break;
    }
  }
  // The island takes its mail out as it loads, and puts it in bubbles.
  game.WaitUntil("the mail on the island", [] {
    return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE &&
           GameServer::GetInstance().mailPost->CountDropsWaiting(HeroicInstanceLevelID, kCoinAward) == 0;
  });
  if (moment == Moment::AsTheMailArrives) raise(SIGKILL);
  game.Wait(1);
  SaveGrantNow();
  raise(SIGKILL);
}

class LevelTaskAwardsKilled : public testing::TestWithParam<Moment> {};

TEST_P(LevelTaskAwardsKilled, EachAwardLeftUnclaimedAtTheWinIsHeldOnceFromTheNextStartOn) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  const fs::path kept = folder / "owed.json";
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    PlayAndDie(game, GetParam(), kept);
  });
  const nlohmann::json noted = nlohmann::json::parse(platform::Files::Read(kept).value_or("{}"), nullptr, false);
  ASSERT_TRUE(noted.is_object() && !noted.empty()) << "the run was killed before its tasks were done";
  std::map<int, int> owed;
  for (const auto& [article, count] : noted.items()) owed[std::stoi(article)] = count.get<int>();
  ASSERT_EQ(owed[20702], 1) << "the terrace's drags did not do its first task";
  ASSERT_EQ(owed[20903], 1) << "the terrace's drags did not do its third task";
  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      game.Start();
      game.Wait(3);
      EXPECT_EQ(UnclaimedTaskAwards(kTulipTerrace), owed) << "start " << start;
      // The kill fell where it was meant to: before the win was saved, or after.
      const LevelActivityControl& runs = *GameServer::GetInstance().player->levelActivityControl;
      EXPECT_EQ(runs.LevelActivityLevelIsCompleted(kTulipTerrace), GetParam() != Moment::AtTheWinningMerge);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelTaskAwardsKilled,
                         testing::Values(Moment::AtTheWinningMerge, Moment::OnTheWinsScreen, Moment::AsTheMailArrives,
                                         Moment::AfterTheIslandsSavePoint),
                         [](const testing::TestParamInfo<Moment>& info) {
                           switch (info.param) {
                             case Moment::AtTheWinningMerge: return "AtTheWinningMerge";
                             case Moment::OnTheWinsScreen: return "OnTheWinsScreen";
                             case Moment::AsTheMailArrives: return "AsTheMailArrives";
                             case Moment::AfterTheIslandsSavePoint: return "AfterTheIslandsSavePoint";
                           }
                           return "";
                         });

}  // namespace
}  // namespace fern
