#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "base/format.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// Score enough for the next home level, as a payout brings it.
void RiseTo(Playtest& game, int level) {
  while (HomeLevel() < level) {
    GameServer::GetInstance().player->coin->OperationCoin(static_cast<int64_t>(CoinTypeEnum::Score_Heroic), 5,
                                                          MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
    game.Frames(2);
  }
}

// Plays on as a player who has just been given a level or has just arrived, putting each window away as it comes,
// until none has come for a few seconds: the windows, in the order they stood on top, that the player met before they
// could act.
std::vector<std::string> WindowsBeforePlay(Playtest& game) {
  std::vector<std::string> met;
  UIManager& views = UIManager::GetInstance();
  for (int looks = 0, quiet = 0; quiet < 4 && looks < 40; ++looks) {
    game.Wait(1.5f);
    const UIManager::Names up = views.WindowsUpBeforeThisFrame();
    if (up.empty()) {
      ++quiet;
      continue;
    }
    quiet = 0;
    const std::string& top = up.back();
    if (met.empty() || met.back() != top) met.push_back(top);
    // An offer made only once asks whether to give it up: this player does.
    if (top == UIDefine::UITriggerPackRefusePopUpView) {
      game.Tap(Format("{0}/Panel/btn_OK", top));
      continue;
    }
    try {
      game.Close(top);
    } catch (const Error&) {
      for (const std::string_view part : {"BG", "Panel"}) {
        try {
          game.Tap(Format("{0}/{1}", top, part));
          break;
        } catch (const Error&) {
        }
      }
    }
  }
  return met;
}

using namespace UIDefine;
using testing::ElementsAreArray;

struct LevelsNews {
  int level;
  std::vector<std::string> windows;
};

// A new player's level-ups bring what each level opens and, at most, one offer, which comes on a level that opens no
// feature; the levels between bring their celebration alone. The next day, the game starts with only the permanent
// packs, which open by themselves once a day: the once-only pack and the helping hands wait for a level-up.
TEST(WindowsInARow, ALevelUpBringsItsNewsAndOneOfferAtMostAndAStartOnlyTheDaysPacks) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    EXPECT_THAT(WindowsBeforePlay(game), testing::IsEmpty()) << "a new player's first start";
    const std::vector<LevelsNews> levels = {
        {2, {UILevelUpView, UINewRecipeView, UINewHomeCreateTaskView, UISystemOpenIconFlyView}},
        {3, {UILevelUpView, UINewRecipeView, UITriggerPackView}},
        {4, {UILevelUpView, UINewHomeCreateTaskView, UISystemOpenIconFlyView}},
        {5, {UILevelUpView, UITriggerPackView, UITriggerPackRefusePopUpView}},
        {6, {UILevelUpView, UIPermanentThreePacksView}},
        {7, {UILevelUpView, UISpecialOfferView}},
        {8, {UILevelUpView, UIThreeDaysValuePackView}},
        {9, {UILevelUpView}},
        {10, {UILevelUpView, UIBuyThreeGetOneFreePackView}},
        {11, {UILevelUpView}},
    };
    for (const LevelsNews& news : levels) {
      RiseTo(game, news.level);
      EXPECT_THAT(WindowsBeforePlay(game), ElementsAreArray(news.windows)) << "home level " << news.level;
    }
    RiseTo(game, 12);
    WindowsBeforePlay(game);
    game.Wait(5);
    game.KeepTheClock();
  });
  Playtest::StayClosed(folder, 86400);
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    ASSERT_EQ(HomeLevel(), 12);
    EXPECT_THAT(WindowsBeforePlay(game), ElementsAreArray({UIPermanentThreePacksView})) << "the next day's start";
  });
}

}  // namespace
}  // namespace fern
