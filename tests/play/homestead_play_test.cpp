#include <gmock/gmock.h>

#include <string_view>

#include "ai/energy/worker_control.h"
#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;
using namespace homestead;

const Cell kPlotCell{0, 0};
const Cell kWheatCell{2, 0};
const Cell kPineCell{-2, 0};

// By taps alone: a cottage is built with a worker of the pool and hurried for diamonds, a pine is felled and its
// timber taken, and a wheat patch is reaped and grows again; the pine's running step and the growing wheat come back
// after a restart and catch up on the time away.
TEST(Homestead, APlayerBuildsFellsAndReapsByTapsAlone) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Put(kPlot, kPlotCell);
    game.Put(kWheat, kWheatCell);
    game.Put(kPine, kPineCell);
    game.Wait(1);

    // A new plot opens its panel by itself; its button starts the build, which holds a worker.
    const int workers = GameServer::GetInstance().player->workerControl->CurWorkerCount();
    ASSERT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingPanel_Heroic));
    TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
    EXPECT_EQ(GameServer::GetInstance().player->workerControl->CurWorkerCount(), workers - 1);
    game.Wait(1);
    EXPECT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingCD_Heroic));

    // Tapping the plot offers the speed-up; diamonds finish it, and the worker comes back.
    const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND);
    game.Tap(kPlotCell);
    game.WaitUntil("the speed-up popup",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView); });
    game.Wait(1);
    game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
    game.Wait(2);
    EXPECT_LT(Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds);
    EXPECT_EQ(TableIdAt(kPlotCell), kCottage);
    EXPECT_EQ(GameServer::GetInstance().player->workerControl->CurWorkerCount(), workers);

    // The ripe wheat's mark reaps it, once however fast it is tapped.
    TapWidget(game, kWheatCell, HUDType::IconMark_Heroic, "");
    EXPECT_EQ(LivingCountOf(kStrawBale), 1);
    EXPECT_FALSE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));

    // The pine: its panel, its first step, and the timber taken from its mark.
    game.Tap(kPineCell);
    ASSERT_TRUE(WidgetShowing(kPineCell, HUDType::FellingPanel_Heroic));
    TapWidget(game, kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
    game.Wait(61);
    const int gold = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
    ASSERT_TRUE(WidgetShowing(kPineCell, HUDType::IconMark_Heroic));
    TapWidget(game, kPineCell, HUDType::IconMark_Heroic, "");
    game.Wait(1);
    EXPECT_EQ(LivingCountOf(kTimber), 1);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold + 5);

    // The second step starts, and the player leaves with it and the wheat under way.
    game.Tap(kPineCell);
    TapWidget(game, kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
    game.Wait(10);
  });

  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(1);
  EXPECT_EQ(TableIdAt(kPlotCell), kCottage);
  EXPECT_EQ(LivingCountOf(kStrawBale), 1);
  EXPECT_EQ(LivingCountOf(kTimber), 1);
  const Ptr<NormalArticle> pine = GameServer::GetInstance().treasureProxy->GetNormalArticle(kPineCell);
  ASSERT_TRUE(pine);
  EXPECT_EQ(pine->ArticleData().lopStatus, 1) << "the step still runs";
  const float pineLeft = pine->ArticleData().lopLeftTime;
  EXPECT_GT(pineLeft, 0);
  EXPECT_LT(pineLeft, 81);

  // Time away is caught up on: the step ends and the wheat is ripe again.
  game.Away(120);
  game.Wait(1);
  EXPECT_TRUE(WidgetShowing(kPineCell, HUDType::IconMark_Heroic));
  EXPECT_TRUE(WidgetShowing(kWheatCell, HUDType::IconMark_Heroic));
}

}  // namespace
}  // namespace fern
