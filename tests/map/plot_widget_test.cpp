/*
 * Checks the widgets that float over locked plots: which plots get one, what state and text each
 * shows, and what a tap on it does. A small table and a level with one cell per plot feed the plot
 * logic, which creates the widgets when the level starts. The tests then change a currency,
 * refresh, and read the widget's state. Taps end either in an unlock message or in a popup
 * request, and the fixture collects both, so a test can tell opening a plot from merely offering
 * it.
 */
#include <gmock/gmock.h>

#include "ads_analytics/obtain_path.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/unlock_plot_system.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "map/scene_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "ui/messages.h"

namespace fern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using State = UnlockPlotState;

// Plot 1 wants 50 population, 2 wants 50 magic, 4 is for sale once 3 is open. In the order of opening 4 comes before 3,
// and 5 to 7 follow.
class PlotWidgetTest : public InterfaceTest {
 protected:
  PlotWidgetTest() {
    LoadPlayer();
    TableDatas::LoadCsv(
        "table_level_cloudgroup",
        "id,GroupLeveID,GroupID,GroupType,Order,Unlock1,UnlockNum1,Unlock2,UnlockNum2,AppleshopID,CenterX,CenterY\n"
        "1,7,1,1,1,1005,50,0,0,,0,0\n"
        "2,7,2,2,2,6,50,0,0,,0,0\n"
        "3,7,3,1,4,1005,10,0,0,,0,0\n"
        "4,7,4,2,3,2,3,16,4.99,plot_4,0,0\n"
        "5,7,5,1,5,1005,10,0,0,,0,0\n"
        "6,7,6,1,6,1005,10,0,0,,0,0\n"
        "7,7,7,1,7,1005,10,0,0,,0,0\n");
    // Has to follow the loading of the rows and come before the plots are set up from them.
    TableDatas::PostProcess();
    const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
    asset->level.levelId = 7;
    // Gives each plot of the table one cell of ground, side by side along x.
    for (const int group : {1, 2, 3, 4, 5, 6, 7}) {
      CellData& cell = asset->map.cells.emplace_back();
      cell.coordinate.x = group;
      cell.groupId = group;
    }
    scene->map = Make<Map>();
    // The logic hangs on the map, so the map must be made first. The controller comes next, and
    // OnStartLevel is left to each test, which first needs everything here in place.
    scene->map->logic->groupLogic = plots;
    plots->SetController(Make<LevelPersistentController>(Make<LevelConfig>(asset)));
    // The system is a singleton that outlives a test, so every fixture hands it its own scene.
    UnlockPlotSystem::GetInstance().SetSceneManager(scene, 2);
    AddEventListener(MSG_MAP_GROUP_UNLOCK, {this, [this](int groupId) { opened.push_back(groupId); }});
    AddEventListener(MSG_UI_OPEN_POPUPPANEL,
                     {this, [this](const Ptr<UIPopUpBaseModel>& popup) { popups.push_back(popup); }});
  }

  // Sets the currency to that amount, and refreshes the widgets as the map does.
  void Have(CoinTypeEnum coin, int amount) {
    const int now = GameServer::GetInstance().player->coin->CoinValue(coin);
    const auto way = amount >= now ? MonitorOperation::Plus : MonitorOperation::Minus;
    // The operation takes an amount and a direction, not a target, so the difference is worked out
    // first: going from 49 to 50 adds 1, and a lower target is reached by subtracting.
    CoinHelper::OperationNumber(coin, std::abs(amount - now), way, BI::ObtainPath::新家园_解锁云);
    // Without this the widgets would go on showing the state from before the change.
    plots->hud->RefreshAllHud();
  }
  // Only for plots that have a widget, since the result is dereferenced unchecked.
  HUDUnlockPlot& Widget(int groupId) const { return *plots->hud->GetHud(groupId); }
  // Clicks the widget directly, without a finger on the screen, so its place and the camera don't
  // matter.
  void Tap(int groupId) const { Widget(groupId).OnClick(Widget(groupId).HudObject()); }
  const CoinProxy& Coins() const { return *GameServer::GetInstance().player->coin; }
  std::string TextIn(int groupId, std::string_view path) const {
    return Widget(groupId).Get<platform::WorldText>(path)->GetText();
  }

  Ptr<SceneManager> scene = Make<SceneManager>();
  Ptr<GroupLogic> plots = Make<GroupLogic>();
  std::vector<int> opened;
  std::vector<Ptr<UIPopUpBaseModel>> popups;
};

TEST_F(PlotWidgetTest, OnlyPlotsWithinThreePlacesOfTheFurthestOpenOneGetWidgets) {
  plots->OnStartLevel();
  // Nothing is open yet, so the first three places in the order count: plots 1, 2 and 4. Plot 3 is
  // fourth in the order and has to wait.
  EXPECT_THAT(plots->hud->Plots(), ElementsAre(1, 2, 4));
  plots->hud->OnUnlock(4);
  // Holds the plot's number, not its place: plot 4 stands third in the order.
  EXPECT_EQ(plots->hud->maxOrderedGroupId, 4);
  // From the third place the reach goes to the sixth, which brings in plots 3, 5 and 6. Plot 7 in
  // the seventh place stays out. The check leaves open whether plot 4 itself still has a widget.
  EXPECT_THAT(plots->hud->Plots(), IsSupersetOf({1, 2, 3, 5, 6}));
  EXPECT_THAT(plots->hud->Plots(), Not(Contains(7)));
}

TEST_F(PlotWidgetTest, APopulationPlotFillsItsBarAndOpensOnATapOnceThePopulationIsThere) {
  plots->OnStartLevel();
  // One short of the 50 wanted, to catch a comparison that is off by one.
  Have(CoinTypeEnum::DragonPower, 49);
  EXPECT_EQ(Widget(1).State(), State::POPULATION);
  EXPECT_EQ(TextIn(1, "Population/text_Count"), "49/50");
  EXPECT_TRUE(Widget(1).Child("Population")->ActiveSelf());
  Tap(1);
  EXPECT_EQ(popups.size(), 1u) << "the population popup explains what is missing";
  EXPECT_THAT(opened, ElementsAre());

  // Exactly the amount wanted is enough.
  Have(CoinTypeEnum::DragonPower, 50);
  EXPECT_EQ(Widget(1).State(), State::UNLOCK_BUTTON);
  EXPECT_TRUE(Widget(1).Child("UnlockPlot")->ActiveSelf());
  EXPECT_FALSE(Widget(1).Child("Population")->ActiveSelf());
  // The same tap that asked for a popup before now opens the plot.
  Tap(1);
  EXPECT_THAT(opened, ElementsAre(1));
  EXPECT_EQ(Widget(1).State(), State::DONE);
}

TEST_F(PlotWidgetTest, AMagicPlotSpendsItsPriceWhenOpened) {
  plots->OnStartLevel();
  Have(CoinTypeEnum::Magic_Heroic, 49);
  EXPECT_EQ(Widget(2).State(), State::MAGIC);
  EXPECT_EQ(TextIn(2, "Population/text_Count"), "49/50");
  Have(CoinTypeEnum::Magic_Heroic, 60);
  EXPECT_EQ(Widget(2).State(), State::MAGIC_SATISFIED);
  // Once there is enough, the label changes from progress to the bare price: 50, not 60/50.
  EXPECT_EQ(TextIn(2, "magic_satisfied/btn_Unlock/text_Count"), "50");
  Tap(2);
  EXPECT_THAT(opened, ElementsAre(2));
  // The price of 50 is taken from the 60, and the rest stays with the player.
  EXPECT_EQ(Coins().Magic_Heroic(), 10);
}

TEST_F(PlotWidgetTest, AWidgetSpeaksThePlayersLanguageAfterItChanges) {
  plots->OnStartLevel();
  Have(CoinTypeEnum::Magic_Heroic, 60);
  const std::string english = TextIn(2, "magic_satisfied/text_Desc");
  // No refresh follows, so the widget has to notice the change of language by itself.
  Localization::GetInstance().SetLanguage(LanguageType::CN);
  EXPECT_NE(TextIn(2, "magic_satisfied/text_Desc"), english);
  // Also puts the shared setting back, as it lives on after this test.
  Localization::GetInstance().SetLanguage(LanguageType::EN);
  EXPECT_EQ(TextIn(2, "magic_satisfied/text_Desc"), english);
}

TEST_F(PlotWidgetTest, APlotThatWaitsForAnotherOffersItselfForSaleNamingThatOne) {
  plots->OnStartLevel();
  // Plot 4 comes before plot 3 in the order but depends on it, so it gets its widget while plot 3
  // is still closed.
  EXPECT_EQ(Widget(4).State(), State::NEED_UNLOCK_OTHER_GROUP);
  Tap(4);
  // Stops the test here if no popup came, because front on an empty vector is undefined.
  ASSERT_EQ(popups.size(), 1u);
  const auto offer = popups.front().Cast<UIPlacePopUpModel>();
  EXPECT_EQ(offer->placeGroupID, 4);
  // The popup is told which plot has to be opened first, alongside the price and shop item from
  // the table row.
  EXPECT_EQ(offer->frontUnlockGroupID, 3);
  EXPECT_EQ(offer->costType, PayType::USD);
  EXPECT_FLOAT_EQ(offer->costValue, 4.99f);
  EXPECT_EQ(offer->appleshopID, "plot_4");
  EXPECT_EQ(offer->CoinObtainPath, BI::ObtainPath::充值);
}

}  // namespace
}  // namespace fern
