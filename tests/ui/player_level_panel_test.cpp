#include <gtest/gtest.h>

#include "ads_analytics/obtain_path.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

constexpr int64_t kScore = static_cast<int64_t>(CoinTypeEnum::Score_Heroic);

// The home level panel of the new homeland, as the player earns score.
class PlayerLevelPanelTest : public testing::Test {
 protected:
  PlayerLevelPanelTest() {
    game.WaitUntil("the panel", [] { return UIManager::GetInstance().PanelIsOpen(kPanel); });
  }

  std::string Shown(std::string_view path) const {
    return panel().Get<platform::Text>(Format("Panel/LeftUp/ScoreArea/{0}", path))->GetText();
  }
  static UIBaseView& panel() { return *UIManager::GetInstance().GetPanelView(kPanel); }
  static void Earn(int score) {
    // The store tells the bus itself; the flight, if any, is the granter's to ask for.
    GameServer::GetInstance().player->coin->OperationCoin(kScore, score, MonitorOperation::Plus,
                                                          BI::ObtainPath::新家园_解锁云);
  }

  static constexpr std::string_view kPanel = UIDefine::UIHeroicPlayerLevelView;
  MapGame game;
};

TEST_F(PlayerLevelPanelTest, ScoreWithoutAFlightShowsOneFrameLater) {
  const std::string before = Shown("text_Score");
  Earn(7);
  EXPECT_EQ(Shown("text_Score"), before);
  game.Wait(0.5f);
  EXPECT_NE(Shown("text_Score"), before);
}

TEST_F(PlayerLevelPanelTest, FlownScoreCountsWhenMostOfTheFlightIsOver) {
  // The flight view answers with its longest flight as the icons set off.
  const auto flights = Make<Object>();
  Subscriptions fly;
  int flown = 0;
  fly.Add(MSG_COMMON_FLY_ANIMATION, {flights.Get(), [&](UIAnimationInput input, Action<UIAnimationOutput> done) {
                                       flown = input.Count;
                                       UIAnimationOutput longest;
                                       longest.LifeTime = 1;
                                       done(longest);
                                     }});
  const std::string before = Shown("text_Score");
  float told = 0;
  Earn(9);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, 3, Vec3(900, 500, 0),
         Action<float>{flights.Get(), [&](float seconds) { told = seconds; }});
  EXPECT_EQ(flown, 3);
  EXPECT_FLOAT_EQ(told, 1);
  game.Wait(0.5f);
  EXPECT_EQ(Shown("text_Score"), before) << "the score waits for its flight";
  game.Wait(0.6f);
  EXPECT_NE(Shown("text_Score"), before);
}

// Also when no flight answers at all.
TEST_F(PlayerLevelPanelTest, AFlightOfNothingRefreshesAtOnce) {
  const std::string before = Shown("text_Score");
  Earn(9);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, 0, Vec3(900, 500, 0), Action<float>());
  game.Wait(0.5f);
  EXPECT_NE(Shown("text_Score"), before);
}

TEST_F(PlayerLevelPanelTest, OtherCurrenciesLeaveThePanelAlone) {
  game.Wait(0.5f);
  const std::string before = Shown("text_Score");
  Notify(MSG_COIN_MODIFY_VALUE, static_cast<int64_t>(CoinTypeEnum::Gold), 50);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(CoinTypeEnum::Gold), 3, Vec3(900, 500, 0),
         Action<float>());
  game.Wait(0.5f);
  EXPECT_EQ(Shown("text_Score"), before);
}

}  // namespace
}  // namespace fern
