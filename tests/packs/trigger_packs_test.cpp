#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ai/energy/messages.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/energy_pack_system.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/ui_system_shop_trigger_pack_control.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "shop/worker_physical_shop_control.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/packs.h"

namespace fern {
namespace {

using Ids = std::vector<int>;
constexpr int kNewHomeland = 9998;
constexpr int kHelpingHand = 141;  // offered by trigger 1, the first shortage of the workers' stamina

SystemShop_TriggerPack& Packs() { return *GameServer::GetInstance().player->systemShopProxy->systemShop_TriggerPack; }

// The shipped trigger: the workers' stamina running short shows the helping hand on the new homeland for two hours,
// with a countdown once a second; while it shows, another shortage offers nothing more.
TEST(TriggerPacks, AShortageOfStaminaShowsTheHelpingHandForItsTime) {
  MapGame game;
  WaitForThePacksLayer(game);
  std::vector<std::pair<int, int>> ticks;
  Ids offered;
  const Ptr<Object> listener = Make<Object>();
  AddEventListener(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER,
                   {listener.Get(), [&](int pack, int left) { ticks.emplace_back(pack, left); }});
  AddEventListener(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK,
                   {listener.Get(), [&](int pack) { offered.push_back(pack); }});

  Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, 1);
  EXPECT_EQ(offered, Ids{kHelpingHand});
  EXPECT_EQ(Packs().GetShowingPackIds(kNewHomeland), Ids{kHelpingHand});
  game.Wait(2.5f);
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks.front(), std::make_pair(kHelpingHand, 7199));
  EXPECT_EQ(ticks[1].second, 7198);

  Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, 2);
  EXPECT_EQ(offered, Ids{kHelpingHand}) << "a showing pack of a group blocks its group";

  // After its two hours it is gone, also when the game was closed meanwhile.
  game.Away(7300);
  Packs().StartShowingPackCD();
  EXPECT_EQ(Packs().GetShowingPackIds(kNewHomeland), Ids{});
}

// Three offers a day: the fourth shortage of a day offers nothing, though no pack shows.
TEST(TriggerPacks, APackIsOfferedOnlySoOftenInItsPeriod) {
  MapGame game;
  WaitForThePacksLayer(game);
  int offers = 0;
  const Ptr<Object> listener = Make<Object>();
  AddEventListener(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK, {listener.Get(), [&](int) { ++offers; }});
  for (int shortage = 1; shortage <= 4; ++shortage) {
    Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, shortage);
    Packs().BuyTriggerPackOnceTime(kHelpingHand);  // bought: it leaves the map
    ASSERT_EQ(Packs().GetShowingPackIds(kNewHomeland), Ids{});
  }
  EXPECT_EQ(offers, 3);
}

// Triggers that fire before the player's layer is known wait, and are handled one a frame once it is.
TEST(TriggerPacks, TriggersWaitForTheLayer) {
  MapGame game;
  WaitForThePacksLayer(game);
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  control.UISystemShopUserLayerData().SetUserRank(-1);
  Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, 1);
  Notify(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, 2);
  EXPECT_EQ(control.TriggerPackControl().QueuedCount(), 2u);
  EXPECT_EQ(Packs().GetShowingPackIds(kNewHomeland), Ids{});
  control.UISystemShopUserLayerData().SetUserRank(0);
  game.Frames(1);
  EXPECT_EQ(control.TriggerPackControl().QueuedCount(), 1u);
  EXPECT_EQ(Packs().GetShowingPackIds(kNewHomeland), Ids{kHelpingHand});
  game.Frames(1);
  EXPECT_EQ(control.TriggerPackControl().QueuedCount(), 0u);
}

// A pack whose expression asks for more than two gold purchases of stamina today, or for a turntable that can't be
// entered, sees the shop's own day: also after a restart, before the shop has announced anything.
TEST(TriggerPacks, TheStaminaShopsConditionsHoldByItsSavedDayAfterARestart) {
  using Type = UISystemShopTriggerTableData::TriggerType;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    WorkerPhysicalShopControl& shop = *GameServer::GetInstance().player->workerPhysicalShopControl;
    for (int bought = 0; bought < 3; ++bought) shop.OnBuyTimesAdd();
    game.Wait(1);
  });

  MapGame game({.dataFolder = folder});
  UISystemShopControl& control = UISystemShopControl::GetInstance();
  UISystemShopTriggerTableData moreThanTwo{.ID = 9081};
  moreThanTwo.AddTrigger(Type::BuyPhysicalTimesWithHeroicGold_MoreThan_N, 0, 2, 0);
  UISystemShopTriggerTableData moreThanThree{.ID = 9082};
  moreThanThree.AddTrigger(Type::BuyPhysicalTimesWithHeroicGold_MoreThan_N, 0, 3, 0);
  UISystemShopTriggerTableData closed{.ID = 9083};
  closed.AddTrigger(Type::PhysicalTurntableState_CannotEnter, 0, 0, 0);
  for (const UISystemShopTriggerTableData& row : {moreThanTwo, moreThanThree, closed})
    control.SystemShopTriggerData().Set(row);
  UISystemShop_TriggerPackControl& triggers = control.TriggerPackControl();
  const WorkerPhysicalShopControl& shop = *GameServer::GetInstance().player->workerPhysicalShopControl;
  ASSERT_EQ(shop._BuyTimes(), 3);
  EXPECT_TRUE(triggers.CheckTriggerCondition(9081, -1));
  EXPECT_FALSE(triggers.CheckTriggerCondition(9082, -1));
  EXPECT_EQ(triggers.CheckTriggerCondition(9083, -1), !shop.DialIsOrNotEntry());
}

// The energy pack cools down for a day after a refusal and three after a purchase, each on its own; away from the
// outpost, a level that asks for it is told to go on by itself, and nothing waits for the pack.
TEST(EnergyPack, CoolsDownAfterARefusalAndAPurchase) {
  MapGame game;
  SystemShopProxy& store = *GameServer::GetInstance().player->systemShopProxy;
  SystemShop_EnergyPack& pack = *store.systemShop_EnergyPack;
  EXPECT_FALSE(pack.IsInCDing());
  const int64_t now = TimeHelper::GetTimeStamp(false);
  const int64_t day = 86400;
  const struct {
    int64_t refused;
    int64_t bought;
    bool cooling;
  } cases[] = {{now - day + 10, 0, true},
               {now - day - 1, 0, false},
               {0, now - 2 * day, true},
               {now - day - 1, now - 3 * day + 5, true},
               {now - 2 * day, now - 3 * day - 1, false}};
  for (const auto& [refused, bought, cooling] : cases) {
    store.Data().LastRefusedTime_EnergyPack = refused;
    store.Data().LastBuyTime_EnergyPack = bought;
    EXPECT_EQ(pack.IsInCDing(), cooling) << refused << " " << bought;
  }
  bool went = false;
  EXPECT_FALSE(EnergyPackSystem::GetInstance().ShowEnergyPackView_EnterLevel(Action<>::Unowned([&] { went = true; })));
  EnergyPackSystem::InvokeOnBuyOrRefusedCallbackFunc();
  EXPECT_FALSE(went);
}

}  // namespace
}  // namespace fern
