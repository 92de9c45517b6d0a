#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/food_oper.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace homestead;

constexpr int kBear = 116002;
constexpr int kPorridge = 118001;  // cooks in 30 s
constexpr int kCookSeconds = 30;
constexpr int kEnergySeconds = 120;  // a point of worker energy
const Cell kPineCell{-2, 0};

OrderSystem& Orders() { return *GameServer::GetInstance().orderSystem; }
Ptr<OrderItemData> Porridge() { return Orders().GetOrder(kPorridge); }
WorkerPhysicalControl& Energy() { return *GameServer::GetInstance().player->workerPhysicalControl; }

float FellingLeft() {
  return GameServer::GetInstance().treasureProxy->GetNormalArticle(kPineCell)->ArticleData().lopLeftTime;
}

std::string FellingClock() {
  const Ptr<NormalArticle> pine = GameServer::GetInstance().treasureProxy->GetNormalArticle(kPineCell);
  const Ptr<HUDBase> widget =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(pine->SpriteID(), HUDType::FellingCD_Heroic);
  const Ref<platform::Node> text = widget ? widget->HudObject()->Find("Timer/text_Timer") : nullptr;
  const Ref<platform::WorldText> words = text ? text->GetComponent<platform::WorldText>() : nullptr;
  return words ? std::string(words->GetText()) : "";
}

// Whether the felling's clock shows the stopped sign in place of its ticking clock.
bool FellingShowsPaused() {
  const Ptr<NormalArticle> pine = GameServer::GetInstance().treasureProxy->GetNormalArticle(kPineCell);
  const Ptr<HUDBase> widget =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(pine->SpriteID(), HUDType::FellingCD_Heroic);
  const Ref<platform::Node> paused = widget ? widget->HudObject()->Find("Timer/img_Paused") : nullptr;
  const Ref<platform::Node> clock = widget ? widget->HudObject()->Find("Timer/img_Clock") : nullptr;
  return paused && paused->ActiveSelf() && !(clock && clock->ActiveSelf());
}

std::string EnergyOnTheBar(Playtest& game) {
  return std::string(
      game.Find("UIHeroCoinBarView/Panel/Content/WorkPhy/Text")->GetComponent<platform::Text>()->GetText());
}

// The windows that a player opens from the island while work goes on, and whether they hold the map still.
struct Window {
  const char* name;
  const char* button;
  const char* view;
  bool holdsTheMap;
};

const Window kWindows[] = {
    {"Shop", "UIHeroInstanceView/btn_Shop", UIDefine::UIShopView_new, true},
    {"Mailbox", "UIPlayerLevelHeroicView/btn_Mail", UIDefine::UIMailView, true},
    {"Settings", "UIPlayerLevelHeroicView/btn_Setting", UIDefine::UISettingView, true},
    {"CloudSave", "UIPlayerLevelHeroicView/btn_CloudSave", UIDefine::UICloudSaveView, true},
    {"Orders", "UIHeroInstanceView/Panel/Content_RB/btn_Order", UIDefine::UIOrderSystemView, false},
};

class MapWorkUnderAWindow : public testing::TestWithParam<Window> {};

// A felling counts the map's own time: a window that holds the map still holds it whole for as long as the window
// stands, and no second of it is lost or made up; once it shuts, the felling runs at the map's full pace and its clock
// says so at once. Under a window that holds nothing still it runs on.
TEST_P(MapWorkUnderAWindow, WaitsWholeWhileAHoldingWindowStandsAndRunsAtFullPaceOnceItShuts) {
  const Window& window = GetParam();
  Playtest game;
  game.Start();
  game.Put(kPine, kPineCell);
  game.Wait(1);
  game.Tap(kPineCell);
  TapWidget(game, kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
  game.Wait(1);
  ASSERT_GT(FellingLeft(), 50) << "a pine's first step lasts a minute";

  game.Tap(window.button);
  WaitForView(game, window.view);
  const float opened = FellingLeft();
  const std::string clock = FellingClock();
  ASSERT_FALSE(clock.empty()) << "the felling shows its clock";
  game.Wait(40);
  ASSERT_TRUE(IsOpen(window.view));
  EXPECT_EQ(FellingShowsPaused(), window.holdsTheMap) << "the felling's clock under the " << window.name;
  if (window.holdsTheMap) {
    EXPECT_FLOAT_EQ(FellingLeft(), opened) << "the felling waits while the " << window.name << " stands";
    EXPECT_EQ(FellingClock(), clock);
  } else {
    EXPECT_NEAR(FellingLeft(), opened - 40, 0.1f) << "the felling runs on under the " << window.name;
  }

  game.Close(window.view);
  game.WaitUntil("the window to shut", [&] { return !IsOpen(window.view); });
  const float shut = FellingLeft();
  game.Wait(10);
  EXPECT_NEAR(FellingLeft(), shut - 10, 0.1f) << "the map's full pace";
  EXPECT_NE(FellingClock(), clock) << "the felling's clock follows it";
  EXPECT_FALSE(FellingShowsPaused());
}

INSTANTIATE_TEST_SUITE_P(ClocksUnderWindows, MapWorkUnderAWindow, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

// The bear orders its porridge; the player gives the two ingredients and cooks it, then shuts the orders.
void CookThePorridge(Playtest& game) {
  const Cell bear = FreeRowStart(1);
  game.Put(kBear, bear);
  game.Wait(2.5f);
  ASSERT_NE(Porridge(), nullptr) << "the bear orders at once";
  game.Tap(bear);
  WaitForView(game, UIDefine::UIOrderSystemView);
  Notify(MSG_ORDER_OPER_FOOD, 117001, 1, FoodOper::GAIN);
  Notify(MSG_ORDER_OPER_FOOD, 117003, 1, FoodOper::GAIN);
  game.Wait(0.5f);
  game.Tap("UIOrderSystemView/Panel/Content/OrderPanel/Valid/CookBtn");
  game.Frames(2);
  ASSERT_EQ(Porridge()->State, OrderState::COOKING);
  ASSERT_EQ(Porridge()->LeftTime, kCookSeconds);
  UIManager::GetInstance().Close(UIDefine::UIOrderSystemView);
  game.WaitUntil("the orders to shut", [] { return !IsOpen(UIDefine::UIOrderSystemView); });
  game.Wait(1);
}

void OpenTheShop(Playtest& game) {
  game.Tap("UIHeroInstanceView/btn_Shop");
  WaitForView(game, UIDefine::UIShopView_new);
}

// Cooking and the energy's refill keep their time on the device's clock, which a window that holds the map still does
// not stop: under the shop the dish is done on time and the point of energy comes on time, and the bar shows it.
TEST(ClocksUnderWindows, CookingAndEnergyComeOnTimeUnderTheShop) {
  Playtest game;
  game.Start();
  game.Wait(1);
  CookThePorridge(game);
  ASSERT_TRUE(Energy().WorkerPhysicalOperation(5, MonitorOperation::Minus, BI::ObtainPath::GM));
  const int energy = Energy()._WorkerPhysical();
  const int cooking = Porridge()->LeftTime;

  OpenTheShop(game);
  game.Wait(10);
  EXPECT_NEAR(Porridge()->LeftTime, cooking - 10, 1) << "the dish cooks on under the shop";
  game.Wait(static_cast<float>(cooking - 10) + 1.5f);
  EXPECT_EQ(Porridge()->State, OrderState::COOKED) << "done on time, with the shop still open";
  ASSERT_TRUE(IsOpen(UIDefine::UIShopView_new));

  game.Wait(static_cast<float>(kEnergySeconds) - static_cast<float>(cooking) - 3);
  EXPECT_EQ(Energy()._WorkerPhysical(), energy) << "not before its time";
  game.Wait(4);
  EXPECT_EQ(Energy()._WorkerPhysical(), energy + 1) << "the point comes on time under the shop";
  game.Close(UIDefine::UIShopView_new);
  game.WaitUntil("the shop to shut", [] { return !IsOpen(UIDefine::UIShopView_new); });
  game.WaitUntil("the bar to count it", [&] { return EnergyOnTheBar(game).starts_with(std::to_string(energy + 1)); });
}

// Killed with the shop open, the dish has cooked for the seconds the shop stood and goes on from there: the time until
// the game is back counts too, and nothing is given back or taken twice.
TEST(ClocksUnderWindows, CookingKeepsTheTimeUnderTheShopOverAKillInIt) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  constexpr int kCookedBeforeTheShop = 2;  // the seconds for the orders to shut and the shop to open
  constexpr int kLeftAtTheKill = kCookSeconds - kCookedBeforeTheShop - 10;
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    CookThePorridge(game);
    OpenTheShop(game);
    game.Wait(10);
    ASSERT_NEAR(Porridge()->LeftTime, kLeftAtTheKill, 1) << "it cooked on under the shop";
    game.KeepTheClock();
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  Playtest::StayClosed(options.dataFolder, 2);
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    ASSERT_NE(Porridge(), nullptr);
    ASSERT_EQ(Porridge()->State, OrderState::COOKING);
    // From when it went on the stove to now, on the device's clock: the shop's seconds, the kill, the start.
    const int cooked = static_cast<int>(Orders().TimeStamp() - Porridge()->TimeStamp);
    const int left = Porridge()->LeftTime;
    EXPECT_GE(cooked, kCookSeconds - kLeftAtTheKill + 2);
    EXPECT_NEAR(left, kCookSeconds - cooked, 1) << "every second of it counts, and none twice";
    game.Wait(static_cast<float>(left) + 1.5f);
    EXPECT_EQ(Porridge()->State, OrderState::COOKED);
  });
}

}  // namespace
}  // namespace fern
