#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ads_analytics/obtain_path.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "map/global_grid.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "playtest/playtest.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

int PlayerLevel() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }

// Puts away the task cards that a new island starts with, as a player taps them.
void PutTheTaskCardsAway(Playtest& game) {
  for (int card = 0; card < 6 && (IsOpen(UIDefine::UINewHomeCreateTaskView) ||
                                  IsOpen(UIDefine::UINewHomeCompleteTaskView) || PopupHeld());
       ++card) {
    game.Wait(1.5f);
    for (const std::string_view view : {UIDefine::UINewHomeCreateTaskView, UIDefine::UINewHomeCompleteTaskView})
      if (IsOpen(view)) game.Tap(std::string(view) + "/BG");
    game.Wait(1);
  }
}

// A card that comes up on its own while the player may be tapping the map: how the game brings it up, and where a tap
// puts it away.
struct Card {
  std::string name;
  std::string_view view;
  std::string away;
  std::function<void()> bringUp;
};

void PrintTo(const Card& card, std::ostream* out) { *out << card.name; }

const Card kCards[] = {
    {"TheLevelUp", UIDefine::UILevelUpView, "UILevelUpView/Panel",
     [] {
       // The stars of a merge or a task, enough for the next level.
       GameServer::GetInstance().player->coin->OperationCoin(static_cast<int64_t>(CoinTypeEnum::Score_Heroic), 200,
                                                             MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
     }},
    {"ANewFind", UIDefine::UIIllustrationPopUpNewOneView, "UIIllustrationPopUpNewOneView/Panel",
     [] {
       // As the book asks for it when the first of a find that it hails is made.
       const auto popup = Make<UIIllustrationPopUpNewOneModel>();
       popup->IllustrationID = 20104;
       popup->toCache = true;
       UIManager::GetInstance().Open(UIDefine::UIIllustrationPopUpNewOneView, popup);
     }},
};

class ACardThatComesUpAmidTaps : public testing::TestWithParam<Card> {};

// The player taps bare ground three times a second, as a steady hand does, and the card comes up in the midst of it:
// it stands for as long as the taps go on, and once they stop, one tap puts it away.
TEST_P(ACardThatComesUpAmidTaps, StandsUntilTheTapsStopAndThenGoesWithOneTap) {
  const Card& card = GetParam();
  Playtest game;
  game.Start();
  game.Wait(2);
  PutTheTaskCardsAway(game);
  const Cell ground = FreeRowStart(1);
  game.Tap(ground);
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(ground)));
  const auto steadyTap = [&] {
    platform::Input::Press(point);
    game.Frames(2);
    platform::Input::Release();
    game.Wait(0.3f);
  };
  const int level = PlayerLevel();
  for (int tap = 0; tap < 3; ++tap) steadyTap();
  card.bringUp();
  for (int tap = 0; tap < 40 && !IsOpen(card.view); ++tap) steadyTap();
  ASSERT_TRUE(IsOpen(card.view)) << "the card came up";
  for (int tap = 0; tap < 12; ++tap) steadyTap();
  EXPECT_TRUE(IsOpen(card.view)) << "put away unseen by the taps";
  game.Wait(1);
  ASSERT_TRUE(IsOpen(card.view));
  game.Tap(card.away);
  game.Wait(1.5f);
  EXPECT_FALSE(IsOpen(card.view)) << "one tap puts it away once the taps have stopped";
  if (card.view == UIDefine::UILevelUpView) EXPECT_GT(PlayerLevel(), level);
}

INSTANTIATE_TEST_SUITE_P(CardsAmidTapsInPlay, ACardThatComesUpAmidTaps, testing::ValuesIn(kCards),
                         [](const testing::TestParamInfo<Card>& info) { return info.param.name; });

}  // namespace
}  // namespace fern
