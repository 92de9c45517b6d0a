#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>
#include <tuple>
#include <vector>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "shop/worker_physical_shop_control.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kShop[] = "UIWorkerPhysicalShopView/Panel/img_Bg/Cards/";
constexpr char kDial[] = "UIDialView/Panel/Dial/btn_Start";

// The turntable's hours as shipped: windows of two hours at 8, 12, 18 and 21.
TEST(DialHours, OpenClosedMissedAndTheNextWindowByTheHour) {
  const WorkerPhysicalDialTimeOpenData hours({8, 10, 12, 14, 18, 20, 21, 23});
  // hour, open, index, next opening, all over
  const std::tuple<int, bool, int, int, bool> cases[] = {
      {0, false, 0, 8, false},   {7, false, 0, 8, false},   {8, true, 1, 12, false},  {9, true, 1, 12, false},
      {10, false, 2, 12, false}, {11, false, 2, 12, false}, {12, true, 3, 18, false}, {19, true, 5, 21, false},
      {20, false, 6, 21, false}, {21, true, 7, 23, false},  {22, true, 7, 23, false}, {23, false, 0, 8, true},
  };
  for (const auto& [hour, open, index, next, over] : cases) {
    EXPECT_EQ(hours.GetIsCanPlay(hour), open) << hour;
    EXPECT_EQ(hours.GetIndex(hour), index) << hour;
    EXPECT_EQ(hours.GetNextTimer(hour, hours.GetIndex(hour)), next) << hour;
    EXPECT_EQ(hours.IsFinshed(hour), over) << hour;
  }
  // Windows shorter than an hour are never open.
  const WorkerPhysicalDialTimeOpenData none({8, 8, 12, 12, 18, 18, 21, 21});
  for (int hour = 0; hour < 24; ++hour) EXPECT_FALSE(none.GetIsCanPlay(hour)) << hour;
}

struct StaminaShopInPlay : ::testing::Test {
  StaminaShopInPlay() {
    platform::Settings::Set("adverts.pretend", "finish");
    listening.Add(MSG_BI_EVENT_CURRENCY, Action<int64_t, int, BI::ObtainPath, int>::Unowned(
                                             [this](int64_t figure, int, BI::ObtainPath why, int) {
                                               if (figure == GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE)
                                                 staminaFrom.push_back(why);
                                             }));
  }
  ~StaminaShopInPlay() override { platform::Settings::Set("adverts.pretend", "screen"); }

  static WorkerPhysicalShopControl& Shop() { return *GameServer::GetInstance().player->workerPhysicalShopControl; }
  static WorkerPhysicalControl& Energy() { return *GameServer::GetInstance().player->workerPhysicalControl; }
  static int Stamina() { return Energy()._WorkerPhysical(); }
  static int Gold() { return Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT); }
  static void SetGold(int gold) {
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, Gold(), MonitorOperation::Minus,
                                BI::ObtainPath::空);
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, gold, MonitorOperation::Plus, BI::ObtainPath::空);
  }
  bool Shown(std::string_view path) const {
    const Ref<platform::Node> node = game.Find(path);
    return node && node->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view path) const { return game.Find(path)->GetComponent<platform::Text>()->GetText(); }
  void OpenShop() {
    game.Tap("UIHeroCoinBarView/Panel/Content/WorkPhy/Button");
    game.WaitUntil("the stamina shop",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIWorkerPhysicalShopView); });
    game.Wait(1);
  }
  // The stamina of each purchase arrives while its fly-in plays; the counts are the store's at once.
  void Buy(std::string_view card) {
    game.Tap(std::string(kShop) + std::string(card));
    game.Wait(1.5f);
  }

  // Why each change of the workers' stamina came, as the analytics hear of it.
  std::vector<BI::ObtainPath> staminaFrom;
  Subscriptions listening;

  // The advert card opens at once here; as shipped it waits for the fourth home level.
  MapGame game{
      {.rows = {{"table_system_open", "id,Key,ConditionOpen0,OpenPara0\n201,体力广告暂未开放,0,"}}, .offline = false}};
};

// From the currency bar: the first gift pack is free, the next ones cost heroic gold and count, an advert gives its
// stamina, gold under a pack's price buys as many points as it pays for, and the counts start again the next day.
TEST_F(StaminaShopInPlay, GoldAnAdvertAndTheFreeGiftBuyStaminaAndTheDayStartsAgain) {
  SetGold(1000);
  OpenShop();
  int stamina = Stamina();
  ASSERT_TRUE(Shown(std::string(kShop) + "GiftPackCard/btn_Free"));
  Buy("GiftPackCard/btn_Free");
  EXPECT_EQ(Stamina(), stamina + 50) << "40 and 10 more";
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Shop()._BuyTimes(), 0) << "the free gift is no purchase";
  EXPECT_FALSE(Shown(std::string(kShop) + "GiftPackCard/btn_Free")) << "once";

  stamina = Stamina();
  Buy("GiftPackCard/btn_Buy");
  EXPECT_EQ(Stamina(), stamina + 50);
  EXPECT_EQ(Gold(), 800);
  EXPECT_EQ(Shop()._BuyTimes(), 1);
  Buy("GiftPackCard/btn_Buy");
  EXPECT_EQ(Gold(), 600);
  Buy("GiftPackCard/btn_Buy");
  EXPECT_EQ(Gold(), 300) << "from the third purchase of the day a pack costs 300";
  EXPECT_EQ(Shop()._BuyTimes(), 3);
  EXPECT_EQ(Stamina(), stamina + 150);

  // Gold under the pack's price: 7 gold a point at this count.
  SetGold(150);
  game.Wait(0.5f);
  game.Tap("UIWorkerPhysicalShopView/Panel/img_Bg/btn_Close");
  game.Wait(1);
  OpenShop();
  ASSERT_TRUE(Shown(std::string(kShop) + "PhysicalCard"));
  EXPECT_EQ(TextOf(std::string(kShop) + "PhysicalCard/Worker/text_Count"), "21");
  stamina = Stamina();
  Buy("PhysicalCard/btn_Buy");
  EXPECT_EQ(Stamina(), stamina + 21);
  EXPECT_EQ(Gold(), 3);
  EXPECT_EQ(Shop()._BuyTimes(), 3) << "the whole-stamina offer does not count";
  EXPECT_FALSE(Shown(std::string(kShop) + "PhysicalCard")) << "3 gold buys no point";

  stamina = Stamina();
  ASSERT_TRUE(Shown(std::string(kShop) + "AdCard/Unlocked")) << Shop().AdId() << " " << Shop()._IsOpenAd();
  Buy("AdCard/Unlocked/btn_Video");
  game.Wait(1);
  EXPECT_EQ(Stamina(), stamina + 30) << "one advert";
  using enum BI::ObtainPath;
  EXPECT_EQ(staminaFrom, (std::vector{体力商店_金豆购买体力, 体力商店_金豆购买体力, 体力商店_金豆购买体力,
                                      体力商店_金豆购买体力, 体力商店_金豆购买体力, 体力商店_广告获得体力}))
      << "the free gift and three packs, the whole-stamina offer and the advert, each under its own reason";

  // Not enough gold: nothing is spent or given.
  stamina = Stamina();
  Buy("GiftPackCard/btn_Buy");
  EXPECT_EQ(Stamina(), stamina);
  EXPECT_EQ(Gold(), 3);
  EXPECT_EQ(Shop()._BuyTimes(), 3);

  game.Away(86400);
  game.Wait(1);
  EXPECT_EQ(Shop()._BuyTimes(), 0) << "a new day";
  EXPECT_GT(Shop()._DayStamp(), platform::Clock::UnixSeconds());
}

// The first spin is free at any hour and gives the set prize; a spin in an open window gives one prize that keeps the
// day's turntable stamina within its limit, and the window's slot is then spun.
TEST_F(StaminaShopInPlay, TheFirstSpinAndOneSpinAWindowWithinTheDailyLimit) {
  platform::Clock::SetTimeZone(0);
  const platform::CivilTime now = platform::Clock::LocalNow();
  const int toSeven = ((7 - now.hour + 24) % 24) * 3600 - now.minute * 60 - now.second + 60;
  game.Away(toSeven > 0 ? toSeven : toSeven + 86400);  // 7:01, before the first window
  game.Wait(1);
  ASSERT_EQ(platform::Clock::LocalNow().hour, 7);
  OpenShop();
  ASSERT_TRUE(Shown(std::string(kShop) + "PlayCard/First"));
  game.Tap(std::string(kShop) + "PlayCard/First/btn_Play");
  game.WaitUntil("the turntable for the first spin",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIDialView); });
  game.Wait(1);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIWorkerPhysicalShopView));
  // The wheel lists its open hours, and 7 o'clock is none of them: it must say why it spins now all the same.
  EXPECT_NE(TextOf("UIDialView/Panel/text_Desc").find("first spin works at any hour"), std::string::npos)
      << TextOf("UIDialView/Panel/text_Desc");
  int stamina = Stamina();
  game.Tap(kDial);
  EXPECT_EQ(Stamina(), stamina + 50) << "the first spin's prize, at once";
  EXPECT_EQ(Energy()._TodayHaveAccessPhysicalForDial(), 50);
  EXPECT_EQ(staminaFrom, std::vector{BI::ObtainPath::体力商店_转盘获得体力});
  EXPECT_TRUE(Shop()._IsFirstPlayed());
  game.Tap(kDial);
  EXPECT_EQ(Stamina(), stamina + 50) << "a tap during the spin does nothing";
  // The wheel goes round its ten turns before it stops on the prize, also on a prize in the slot it started at.
  const platform::Node& wheel = *game.Find("UIDialView/Panel/Dial/Wheel");
  float turned = 0;
  float last = wheel.LocalEulerAngles().z;
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames(1);
    const float now = wheel.LocalEulerAngles().z;
    turned += std::abs(std::remainder(now - last, 360.f));
    last = now;
  }
  EXPECT_GT(turned, 5 * 360.f) << "the wheel is seen to spin in its first two seconds";
  game.Wait(6);
  EXPECT_FALSE(game.Find(kDial)->GetComponent<platform::Button>()->Interactable()) << "spun";
  // The win's rays turn behind the wheel, and its bursts of stars die away: every prize and its amount stay in sight.
  const platform::Node& glow = *game.Find("UIDialView/Panel/Glow");
  EXPECT_TRUE(glow.ActiveInHierarchy());
  EXPECT_LT(glow.SiblingIndex(), game.Find("UIDialView/Panel/Dial")->SiblingIndex()) << "drawn before the wheel";
  std::vector<Ref<platform::ParticleSystem>> bursts = {
      game.Find("UIDialView/Panel/Fireworks")->GetComponent<platform::ParticleSystem>()};
  for (int slot = 0; slot < 8; ++slot) {
    bursts.push_back(game.Find(Format("UIDialView/Panel/Dial/Wheel/Slot_{0}/vfx_UIDialView01", slot))
                         ->GetComponent<platform::ParticleSystem>());
  }
  for (const Ref<platform::ParticleSystem>& burst : bursts) {
    ASSERT_TRUE(burst) << "a burst, not a picture that stays";
    EXPECT_FALSE(burst->IsAlive());
  }
  game.Tap("UIDialView/Panel/btn_Close");
  game.Wait(1);

  // Before the first window, the first spin took the coming one: at 8 o'clock the card says it has been spun.
  game.Away(3600);
  game.Wait(1);
  ASSERT_TRUE(Shop()._IsCooling());
  EXPECT_TRUE(Shop()._IsPlayed());
  EXPECT_EQ(Shop()._DialOpeningTime().GetOr(0, -1), 1);

  game.Away(4 * 3600);  // 12:01, the second window
  game.Wait(1);
  ASSERT_TRUE(Shop()._IsCooling());
  ASSERT_FALSE(Shop()._IsPlayed());
  OpenShop();
  ASSERT_TRUE(Shown(std::string(kShop) + "PlayCard/Normal"));
  game.Tap(std::string(kShop) + "PlayCard/Normal/btn_Play");
  game.WaitUntil("the turntable", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIDialView); });
  game.Wait(1);
  stamina = Stamina();
  game.Tap(kDial);
  const int won = Stamina() - stamina;
  EXPECT_GT(won, 0);
  EXPECT_LE(Energy()._TodayHaveAccessPhysicalForDial(), Energy().DefaultWorkerPhysicalByDial());
  EXPECT_EQ(Energy()._TodayHaveAccessPhysicalForDial(), 50 + won);
  EXPECT_TRUE(Shop()._IsPlayed());
  EXPECT_EQ(Shop()._DialOpeningTime().GetOr(1, -1), 1) << "the second window's slot spun";
  game.Wait(6);
  // The hours beside the wheel tick the two windows spun, once the wheel has stopped.
  const auto mark = [this](int row, std::string_view part) {
    return Shown(Format("UIDialView/Panel/Times/Rows/Row_{0}/{1}", row, part));
  };
  EXPECT_TRUE(mark(0, "img_Tick"));
  EXPECT_TRUE(mark(1, "img_Tick"));
  EXPECT_FALSE(mark(2, "img_Tick"));
  EXPECT_FALSE(mark(0, "img_Cross"));
  game.Tap("UIDialView/Panel/btn_Close");
  game.Wait(1);

  // The window's slot is done: the card says so, and its button no longer takes a spin.
  OpenShop();
  EXPECT_FALSE(
      game.Find(std::string(kShop) + "PlayCard/Normal/btn_Play")->GetComponent<platform::Button>()->Interactable());
  game.Tap("UIWorkerPhysicalShopView/Panel/img_Bg/btn_Close");
  game.Wait(1);

  // 21:01, the last window: the evening's window passed unspun and is crossed off as missed.
  game.Away(9 * 3600);
  game.Wait(1);
  ASSERT_EQ(platform::Clock::LocalNow().hour, 21);
  // Opened straight away: the day's allowance may be used up, and the card then takes no spin.
  UIManager::GetInstance().Open(UIDefine::UIDialView);
  game.WaitUntil("the turntable at night", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIDialView); });
  game.Wait(1);
  EXPECT_TRUE(mark(2, "img_Cross"));
  EXPECT_FALSE(mark(2, "img_Tick"));
  EXPECT_FALSE(mark(3, "img_Cross")) << "open now";
  EXPECT_FALSE(mark(3, "img_Tick"));
  EXPECT_TRUE(mark(1, "img_Tick"));
}

// The spin's stamina is the player's at the tap, and the wheel's stop shows it. A kill while the wheel turns loses only
// the stop: at the next start the map says what the spin gave, once, and the record no longer owes it.
TEST(StaminaWheelKilled, ASpinCutShortSaysWhatItGaveAtTheNextStartOnce) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    MapGame game({.dataFolder = folder});
    game.Tap("UIHeroCoinBarView/Panel/Content/WorkPhy/Button");
    game.WaitUntil("the stamina shop",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIWorkerPhysicalShopView); });
    game.Wait(1);
    game.Tap(std::string(kShop) + "PlayCard/First/btn_Play");
    game.WaitUntil("the turntable", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIDialView); });
    game.Wait(1);
    game.Tap(kDial);
    game.Wait(1);  // the wheel turns for five seconds
    kill(getpid(), SIGKILL);
  });
  const auto told = [](const std::vector<std::string>& tips) {
    return std::ranges::count(tips, Localize("转盘中断奖励飘字", 50));
  };
  struct Tips : Object {
    std::vector<std::string> said;
    Subscriptions subscriptions;
    Tips() {
      subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {this, [this](std::string text) { said.push_back(text); }});
    }
  };
  InAnotherRun([&] {
    Tips tips;
    MapGame game({.dataFolder = folder});
    game.Wait(3);
    EXPECT_EQ(told(tips.said), 1) << "the map says what the spin gave";
    EXPECT_EQ(GameServer::GetInstance().player->workerPhysicalShopControl->DialPrizeUnseen(), 0);
    EXPECT_EQ(GameServer::GetInstance().player->workerPhysicalControl->_TodayHaveAccessPhysicalForDial(), 50)
        << "given once, at the tap";
  });
  InAnotherRun([&] {
    Tips tips;
    MapGame game({.dataFolder = folder});
    game.Wait(3);
    EXPECT_EQ(told(tips.said), 0) << "said once";
  });
}

}  // namespace
}  // namespace fern
