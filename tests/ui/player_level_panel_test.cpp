#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/overlays/ui_fly_animation_view.h"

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
  // The flight view of the main screen answers with its longest flight as the icons set off.
  const auto owner = Make<Object>();
  const std::string before = Shown("text_Score");
  float told = 0;
  Earn(9);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, 3, Vec3(900, 500, 0),
         Action<float>{owner.Get(), [&](float seconds) { told = seconds; }});
  ASSERT_GE(told, 0.78f);
  ASSERT_LE(told, 1.3f);
  const auto& flights = UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  EXPECT_EQ(flights->Flights().size(), 3u);
  game.Wait(told * 0.7f - 0.1f);
  EXPECT_EQ(Shown("text_Score"), before) << "the score waits for its flight";
  game.Wait(0.4f);
  EXPECT_NE(Shown("text_Score"), before);
}

// Also when nobody flies anything, as while the flight view is closed.
TEST_F(PlayerLevelPanelTest, AFlightOfNothingRefreshesAtOnce) {
  for (const bool flightsOpen : {true, false}) {
    if (!flightsOpen) UIManager::GetInstance().Close(UIDefine::UIFlyAnimationView);
    const std::string before = Shown("text_Score");
    Earn(9);
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, flightsOpen ? 0 : 3, Vec3(900, 500, 0), Action<float>());
    game.Wait(0.3f);
    EXPECT_NE(Shown("text_Score"), before) << flightsOpen;
  }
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

// Score that carries the player into the next level counts up within the new level, as the bar and the level show
// it, and never runs down from the last level's count through figures the player never had.
TEST_F(PlayerLevelPanelTest, ALevelUpCountsUpWithinTheNewLevel) {
  const int start = GameServer::GetInstance().player->coin->Score_Heroic();
  Earn(41 - start);
  game.Wait(0.5f);
  ASSERT_EQ(Shown("text_Score"), "41/44");
  std::vector<int> counts;  // every reading of the new level, in order
  for (const int score : {3, 5}) {
    Earn(score);
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, score, Vec3(900, 500, 0), Action<float>());
    for (int i = 0; i < 40; ++i) {
      game.Wait(0.05f);
      const std::string text = Shown("text_Score");
      if (text.ends_with("/115") && (counts.empty() || counts.back() != std::stoi(text))) {
        counts.push_back(std::stoi(text));
      }
    }
  }
  EXPECT_EQ(Shown("text_Score"), "5/115");
  EXPECT_EQ(Shown("img_LevelBg/text_PlayerLevel"), "2");
  ASSERT_FALSE(counts.empty());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_LE(counts[i], 5) << "reading " << i;
    if (i > 0) EXPECT_GT(counts[i], counts[i - 1]) << "reading " << i;
  }
}

// As the score lands the panel bumps where it stands: the level's star grows in place beside the head, on the small
// laptop window as on a phone, and never slides over the head while the count runs up.
TEST_F(PlayerLevelPanelTest, TheLevelsStarBumpsInPlaceBesideTheHead) {
  for (const auto [width, height] : {std::pair{1024, 640}, {1920, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    const platform::Node& star = *panel().Child("Panel/LeftUp/ScoreArea/img_LevelBg");
    const platform::Node& head = *panel().Child("Panel/LeftUp/HeadIconPart");
    const Rect rest = ClearOfViews::OnScreen(star);
    const float headRight = ClearOfViews::OnScreen(head).Max().x;
    Earn(2);
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kScore, 2, Vec3(900, 500, 0), Action<float>());
    float grew = 1;
    for (int frame = 0; frame < 60; ++frame) {
      game.Wait(1 / 30.f);
      const Rect now = ClearOfViews::OnScreen(star);
      grew = std::max(grew, now.width / rest.width);
      // Further over the head than at rest by no more than its own growth.
      EXPECT_NEAR(now.Center().x, rest.Center().x, rest.width * 0.05f) << width << "x" << height << ", frame " << frame;
      EXPECT_LT(std::max(0.f, headRight - now.x), std::max(0.f, headRight - rest.x) + rest.width * 0.15f)
          << width << "x" << height << ", frame " << frame;
    }
    EXPECT_GT(grew, 1.1f) << "the panel bumps as the score lands, at " << width << "x" << height;
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// A score at the top of its level keeps the level, with a full bar: the next point brings the next level. The bar says
// so while it is full, and the note goes with the level-up that the next merge's point brings.
TEST_F(PlayerLevelPanelTest, AFullBarSaysThatTheNextPointBringsTheNextLevel) {
  const auto note = [this] {
    const Ref<platform::Node> node = panel().Child("Panel/LeftUp/ScoreArea/LevelUpNext");
    return node->ActiveInHierarchy() ? Shown("LevelUpNext/text_LevelUpNext") : std::string();
  };
  const int start = GameServer::GetInstance().player->coin->Score_Heroic();
  Earn(43 - start);
  game.Wait(0.5f);
  EXPECT_EQ(Shown("text_Score"), "43/44");
  EXPECT_EQ(note(), "");
  Earn(1);
  game.Wait(0.5f);
  EXPECT_EQ(Shown("text_Score"), "44/44");
  EXPECT_EQ(Shown("img_LevelBg/text_PlayerLevel"), "1");
  EXPECT_EQ(note(), "Full: the next star brings level 2");
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "full_level_bar.png");
  Earn(1);
  game.WaitUntil("the level-up", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelUpView); });
  game.Wait(0.5f);
  EXPECT_EQ(Shown("img_LevelBg/text_PlayerLevel"), "2");
  EXPECT_EQ(note(), "");
}

// The level, its star and its bar are part of the screen: a tap on any of them lands on the panel and never on the
// map behind it, where it would open the clouds' message or pick what stands there.
TEST_F(PlayerLevelPanelTest, ATapOnTheLevelOrItsBarNeverReachesTheMap) {
  game.Wait(1);
  for (const std::string_view part :
       {"img_LevelBg", "img_LevelBg/text_PlayerLevel", "slider_Level", "text_Score", "text_PlayerName"}) {
    const platform::RectLayout& layout =
        *platform::RectLayout::Of(*panel().Child(Format("Panel/LeftUp/ScoreArea/{0}", part)));
    const Rect local = layout.LocalRect();
    const Vec2 middle = (layout.LocalToScreen(local.Min()) + layout.LocalToScreen(local.Max())) / 2.f;
    const platform::Hit hit = platform::HitTest(middle);
    ASSERT_TRUE(hit.node) << part;
    EXPECT_TRUE(hit.isWidget && hit.node->IsChildOf(*panel().Child("Panel"))) << part << ": " << hit.node->Path();
  }
}

// A home name given in the settings shows in the panel at once, spaces and all, without waiting for a reload.
TEST_F(PlayerLevelPanelTest, ANewHomeNameShowsAtOnce) {
  GameServer::GetInstance().player->userDataProxy->ExchangeUserHomeName("Fern Hollow");
  game.Wait(0.1f);
  EXPECT_EQ(Shown("text_PlayerName"), "Fern Hollow");
}

}  // namespace
}  // namespace fern
