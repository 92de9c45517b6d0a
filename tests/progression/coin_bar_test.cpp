#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "progression/views/ui_coin.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using namespace GameConstants;

std::string Shown(const MapGame& game, std::string_view widget) {
  return game.Find(Format("UIHeroCoinBarView/Panel/Content/{0}/Text", widget))
      ->GetComponent<platform::Text>()
      ->GetText();
}

UIHeroCoinBarView& Bar() {
  return *UIManager::GetInstance().GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView);
}

TEST(CoinBar, CountTimeGrowsWithTheDifference) {
  EXPECT_FLOAT_EQ(UICoin::CalcAnimationTime(0), 0.3f);
  EXPECT_FLOAT_EQ(UICoin::CalcAnimationTime(5000), 0.65f);
  EXPECT_FLOAT_EQ(UICoin::CalcAnimationTime(10000), 1.0f);
  EXPECT_FLOAT_EQ(UICoin::CalcAnimationTime(50000), 1.0f);
}

TEST(CoinBar, TheNewHomelandShowsItsCurrenciesAndCountsToEachNewValue) {
  MapGame game;
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroCoinBarView));
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  EXPECT_EQ(Shown(game, "Diamond"), std::to_string(coin.Diamond()));
  const int diamonds = coin.Diamond();
  coin.OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 5000, MonitorOperation::Plus, BI::ObtainPath::GM);
  game.Wait(0.3f);
  const int halfway = std::stoi(Shown(game, "Diamond"));
  EXPECT_GT(halfway, diamonds);
  EXPECT_LT(halfway, diamonds + 5000);
  game.Wait(0.5f);
  EXPECT_EQ(Shown(game, "Diamond"), std::to_string(diamonds + 5000));
}

TEST(CoinBar, AFlyInThatNobodyAnswersDoesNotHoldTheCountBack) {
  MapGame game;
  UIManager::GetInstance().Close(UIDefine::UIFlyAnimationView);
  game.Wait(0.5f);
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  const int gold = coin.Gold_Heroic();
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 10, Vec3(960, 400, 0), Action<float>());
  coin.OperationCoin(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 10, MonitorOperation::Plus, BI::ObtainPath::GM);
  game.Wait(1);
  EXPECT_EQ(Shown(game, "Gold"), std::to_string(gold + 10));
}

// Over the cap the pill turns light, and on it the count is green and the cap beside it brown: both read as well as
// a count at the cap does on the dark pill. Back at the cap the pill, the outline and the ink are the template's again.
TEST(CoinBar, EnergyOverItsCapShowsInGreenOnALightPill) {
  MapGame game;
  UICoin& energy = *Bar().uiWorkerPhy;
  const Ref<platform::Node> widget = game.Find("UIHeroCoinBarView/Panel/Content/WorkPhy");
  platform::Text& label = *widget->Find("Text")->GetComponent<platform::Text>();
  const Ref<platform::Node> lightPill = widget->Find("Button/img_OverCap");
  ASSERT_TRUE(lightPill);
  const auto lightness = [](Color color) { return color.r + color.g + color.b; };
  const Color outline = label.GetUnderlay().color;
  const Color ink = label.GetColor();
  energy.UpdateText(130, 100);
  EXPECT_EQ(Shown(game, "WorkPhy"), "<color=#309403>130</color>/100");
  EXPECT_TRUE(lightPill->ActiveInHierarchy());
  EXPECT_LT(lightness(label.GetColor()), 1.5f) << "the cap's ink is dark on the light pill";
  EXPECT_GT(lightness(label.GetUnderlay().color), 2.5f) << "and its outline light, as the pill is";
  energy.UpdateText(100, 100);
  EXPECT_EQ(Shown(game, "WorkPhy"), "100/100");
  EXPECT_FALSE(lightPill->ActiveSelf());
  EXPECT_EQ(label.GetUnderlay().color, outline);
  EXPECT_EQ(label.GetColor(), ink);

  // As the game starts with energy over the cap: the bar opens with it so.
  ASSERT_TRUE(CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE, 500, MonitorOperation::Plus,
                                          BI::ObtainPath::GM, true));
  UIManager::GetInstance().Close(UIDefine::UIHeroCoinBarView);
  game.Wait(1);
  UIManager::GetInstance().Open(UIDefine::UIHeroCoinBarView);
  game.Wait(1);
  EXPECT_THAT(Shown(game, "WorkPhy"), testing::StartsWith("<color=#309403>"));
  EXPECT_TRUE(lightPill->ActiveInHierarchy());
}

// From the left to the right edge of a widget and what stands out of it, on the screen.
std::pair<float, float> Across(const platform::Node& node) {
  float left = 1e9f;
  float right = -1e9f;
  const auto take = [&](const platform::Node& part) {
    const platform::RectLayout* rect = platform::RectLayout::Of(part);
    if (!rect) return;
    for (const Vec3 corner : rect->WorldCorners()) {
      const float x = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner).x;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  };
  take(node);
  for (const Ptr<platform::Node>& child : node.Children()) {
    if (child->ActiveSelf()) take(*child);
  }
  return {left, right};
}

// At every shape from 4:3 to 21:9 the currency bar stands wholly on the screen, right of the player's panel.
TEST(CoinBar, ItStandsClearOfThePlayersPanelAtEveryShape) {
  MapGame game;
  game.WaitUntil("the player's panel",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroicPlayerLevelView); });
  for (const int width : {1440, 1920, 2400, 2520}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    game.Wait(0.2f);
    const float panelRight = Across(*UIManager::GetInstance()
                                         .GetPanelView(UIDefine::UIHeroicPlayerLevelView)
                                         ->Root()
                                         ->Find("Panel/LeftUp/ScoreArea"))
                                 .second;
    float barLeft = 1e9f;
    float barRight = -1e9f;
    for (const Ptr<platform::Node>& widget : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (!widget->ActiveSelf()) continue;
      const auto [left, right] = Across(*widget);
      barLeft = std::min(barLeft, left);
      barRight = std::max(barRight, right);
    }
    EXPECT_GT(barLeft, panelRight) << width;
    EXPECT_LE(barRight, static_cast<float>(width)) << width;
  }
}

// Side by side, each count's words keep clear of the icon at their left and of the plus at their right, and a plus,
// which stands out past its pill, keeps clear of the next widget's icon, which stands out past its own: also with the
// energy over its cap, its longest count, and on the small laptop windows.
TEST(CoinBar, EachCountItsPlusAndTheNextIconStandApart) {
  MapGame game;
  Bar().SetComponentsVisible({true, true, false, true, true, false, true, true});
  Bar().uiWorkerPhy->UpdateText(237, 122);
  for (const auto [windowWidth, windowHeight] :
       {std::pair{1024, 640}, {1024, 768}, {1280, 720}, {1440, 1080}, {1920, 1080}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    game.Wait(0.2f);
    const std::string where = Format("{0}x{1}", windowWidth, windowHeight);
    std::vector<Ref<platform::Node>> widgets;
    for (const Ptr<platform::Node>& widget : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (widget->ActiveSelf()) widgets.push_back(widget);
    }
    ASSERT_GE(widgets.size(), 5u) << where;
    for (size_t i = 0; i < widgets.size(); ++i) {
      const platform::Node& widget = *widgets[i];
      const Rect icon = ClearOfViews::OnScreen(*widget.Find("Image"));
      const Rect words = ClearOfViews::OnScreen(*widget.Find("Text"));
      const Ref<platform::Node> plus = widget.Find("Button/img_Plus");
      const bool hasPlus = plus && plus->ActiveInHierarchy();
      EXPECT_GE(words.x, icon.Max().x) << widget.Name() << "'s count runs under its icon at " << where;
      if (hasPlus) {
        EXPECT_LE(words.Max().x, ClearOfViews::OnScreen(*plus).x)
            << widget.Name() << "'s count runs under its plus at " << where;
      }
      if (i + 1 == widgets.size()) continue;
      const float right = hasPlus ? ClearOfViews::OnScreen(*plus).Max().x : ClearOfViews::OnScreen(widget).Max().x;
      EXPECT_LE(right, ClearOfViews::OnScreen(*widgets[i + 1]->Find("Image")).x)
          << widget.Name() << " runs into the icon of " << widgets[i + 1]->Name() << " at " << where;
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Merge after merge raises the home score, and the player's panel keeps its size on the narrowest screen, 4:3: its
// score fits its line and the panel stays left of the currency bar, whose worker counter stands first.
TEST(CoinBar, MergesRaiseTheScoreWithoutThePlayersPanelGrowingOverIt) {
  constexpr int kSeedling = 20101;
  MapGame game;
  game.WaitUntil("the player's panel",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroicPlayerLevelView); });
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.Wait(0.2f);
  const platform::Node& area =
      *UIManager::GetInstance().GetPanelView(UIDefine::UIHeroicPlayerLevelView)->Root()->Find("Panel/LeftUp/ScoreArea");
  const platform::Text& score = *area.Find("text_Score")->GetComponent<platform::Text>();
  const auto barLeft = [&game] {
    float left = 1e9f;
    for (const Ptr<platform::Node>& widget : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (widget->ActiveSelf()) left = std::min(left, Across(*widget).first);
    }
    return left;
  };
  const float panelRight = Across(area).second;
  const std::string before = score.GetText();
  const Cell row = FreeRowStart(3);
  for (int merge = 0; merge < 6; ++merge) {
    for (const int x : {0, 1, 2}) game.Put(kSeedling, row + Cell(x, 0));
    game.Wait(2);
    game.Drag(row + Cell(2, 0), row + Cell(1, 0));
    game.Wait(3);
    EXPECT_EQ(Across(area).second, panelRight) << "after merge " << merge + 1;
    EXPECT_LE(score.PreferredWidth(), platform::RectLayout::Of(score.GetNode())->Width()) << score.GetText();
    EXPECT_LT(panelRight, barLeft()) << "after merge " << merge + 1;
    if (const Ptr<NormalArticle> sprig = game.ArticleAt(row + Cell(1, 0))) sprig->Dying();
    game.Wait(1);
  }
  EXPECT_NE(score.GetText(), before) << "the merges scored";
}

}  // namespace
}  // namespace fern
