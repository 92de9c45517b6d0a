/*
 * Drives the building and felling controls through the message bus alone: a test calls Init on a
 * manager, sends the messages that a plot or tree would send, and checks what the manager sends
 * on. Asked stands in for the widgets and the popup queue, writing panel, mark and preview
 * requests to a log in order of arrival and keeping the latest speed-up popup. Init has to come
 * before the first message, since it subscribes the manager, and each test ends with Release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "articles/work/messages.h"
#include "core/bus/message.h"
#include "core/time/time_to_price.h"
#include "hud/messages.h"
#include "newhome/hud_building_heroic_manager.h"
#include "newhome/hud_felling_heroic_manager.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "shop/pay_type.h"
#include "tests/support/tables.h"
#include "ui/messages.h"

namespace fern {
namespace {

// What the controls ask the widgets and the popup queue for.
struct Asked {
  // The handlers capture this, so an Asked must stay where it was built. The preview message
  // carries its flag before the id, the other two the id first; all three give entries of one
  // form, such as "panel 0 on".
  Asked() {
    AddEventListener(MSG_HUD_NOTIFYHUD_BUILDING_PANEL_HEROIC,
                     {owner.Get(), [this](int id, bool show, float, float, int64_t, int, Action<>, Action<>) {
                        log.push_back("panel " + std::to_string(id) + (show ? " on" : " off"));
                      }});
    AddEventListener(MSG_HUD_NOTIFYHUD_BUILDING_MARK_HEROIC,
                     {owner.Get(), [this](int id, bool show) {
                        log.push_back("mark " + std::to_string(id) + (show ? " on" : " off"));
                      }});
    AddEventListener(MSG_HUD_NOTIFYHUD_FELL_PREVIEW_HEROIC,
                     {owner.Get(), [this](bool show, int id, int, int) {
                        log.push_back("preview " + std::to_string(id) + (show ? " on" : " off"));
                      }});
    // Popups leave no entry in the log; a later one replaces the one held here.
    AddEventListener(MSG_UI_OPEN_POPUPPANEL,
                     {owner.Get(), [this](Ptr<UIPopUpBaseModel> model) { popup = model.As<UISpeedUpPopUpModel>(); }});
  }

  Ptr<Object> owner = Make<Object>();
  std::vector<std::string> log;
  Ptr<UISpeedUpPopUpModel> popup;
};

// Also where the first new plot is the first sprite made, whose id is 0.
TEST(BuildingControl, OnlyTheFirstNewPlotOpensItsPanelAndALoadedOneShowsItsMark) {
  {
    // The block ends this manager before the next is made. The next one opens a panel for plot 1
    // again, so which plot came first is remembered per manager.
    const auto buildings = Make<HUDBuildingHeroicManager>();
    buildings->Init();
    Asked asked;
    Notify(MSG_BUILD_APPEARED, 0, true, 120.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
    Notify(MSG_BUILD_APPEARED, 1, true, 120.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
    EXPECT_EQ(asked.log, (std::vector<std::string>{"panel 0 on", "mark 1 on"}));
    buildings->Release();
  }
  const auto buildings = Make<HUDBuildingHeroicManager>();
  buildings->Init();
  buildings->Init();  // a second call subscribes nothing more
  Asked asked;
  Notify(MSG_BUILD_APPEARED, 1, true, 120.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
  Notify(MSG_BUILD_APPEARED, 2, true, 120.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
  Notify(MSG_BUILD_APPEARED, 3, false, 120.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
  EXPECT_EQ(asked.log, (std::vector<std::string>{"panel 1 on", "mark 2 on", "mark 3 on"}));

  // Once building, the count-down has the say over panel and mark.
  asked.log.clear();
  Notify(MSG_BUILDING_NO_BIND, 1, 100.0f, 30.0f, false, Action<>(), Action<>(), SpeedUpPayType::Diamond);
  // The idle click comes after building has begun and must add nothing: the log holds the panel's
  // closing alone.
  Notify(MSG_CLICK_BUILD_NO_BIND_WHEN_IDLE, 1, 100.0f, -1.0f, int64_t{0}, 0, Action<>(), Action<>());
  EXPECT_EQ(asked.log, (std::vector<std::string>{"panel 1 off"}));
  buildings->Release();
}

TEST(BuildingControl, TheSpeedUpIsPricedInHeroicGoldWithTheDiamondsStruckOutAndTheLastHalfMinuteIsFree) {
  LoadTables();
  const auto buildings = Make<HUDBuildingHeroicManager>();
  buildings->Init();
  Asked asked;
  int finished = 0;
  const Ptr<Object> plot = Make<Object>();
  const Action<> finish{plot.Get(), [&finished] { ++finished; }};
  // With 600 of 1200 seconds left, the progress checked below is 600 / 1200 = 0.5.
  Notify(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING, 1, 600.0f, 1200.0f, true, Action<int>(), finish, Action<>(),
         SpeedUpPayType::Heroic_Gold);
  ASSERT_TRUE(asked.popup);
  EXPECT_EQ(asked.popup->costType, static_cast<int64_t>(PayType::GOLD_HEROIC));
  EXPECT_EQ(asked.popup->costValue, static_cast<float>(TimeToPrice::PriceGold(600)));
  EXPECT_TRUE(asked.popup->exitDisuseData);
  EXPECT_EQ(asked.popup->disuseCostValue, static_cast<float>(TimeToPrice::PriceDiamond(600)));
  EXPECT_EQ(asked.popup->progress, 0.5f);
  EXPECT_TRUE(asked.popup->Has(PopUpButtonType::STOP));
  EXPECT_FALSE(asked.popup->Has(PopUpButtonType::VIDEO)) << "no advert callback, no advert button";
  // The button's callback takes the payment's result: 0 leaves the count at 0, 1 runs finish once.
  asked.popup->btnDic.At(PopUpButtonType::BUY)(0);
  EXPECT_EQ(finished, 0) << "a failed payment finishes nothing";
  asked.popup->btnDic.At(PopUpButtonType::BUY)(1);
  EXPECT_EQ(finished, 1);

  // Cleared so that the popup of the first click can't be mistaken for a new one.
  asked.popup = nullptr;
  Notify(MSG_BUILDING_NO_BIND, 1, 20.0f, 30.0f, false, Action<>(), finish, SpeedUpPayType::Diamond);
  // At 20 seconds left the click itself runs finish, taking the count from 1 to 2 with no popup to
  // confirm.
  Notify(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING, 1, 20.0f, 1200.0f, true, Action<int>(), finish, Action<>(),
         SpeedUpPayType::Diamond);
  EXPECT_FALSE(asked.popup);
  EXPECT_EQ(finished, 2);
  buildings->Release();
}

TEST(FellingControl, ANeverFelledTreeShowsNoPreviewUnlessItsRowAsks) {
  const auto trees = Make<HUDFellingHeroicManager>();
  trees->Init();
  Asked asked;
  // Tree 1 has 2 of 2 left and a false last flag, so it stays out of the log. Tree 2 differs in
  // the flag alone, and tree 3, at 1 of 2, shows its preview without it.
  Notify(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, 1, true, 2, 2, false);
  Notify(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, 2, true, 2, 2, true);
  Notify(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, 3, true, 1, 2, false);
  EXPECT_EQ(asked.log, (std::vector<std::string>{"preview 2 on", "preview 3 on"}));
  trees->Release();
}

}  // namespace
}  // namespace fern
