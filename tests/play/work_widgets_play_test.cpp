#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/format.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace homestead;
using testing::HasSubstr;
using testing::Not;

const Cell kPlotCell{0, 0};
const Cell kPineCell{-2, 0};

Ptr<HUDBase> Widget(Cell cell, HUDType type) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article ? HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), type) : nullptr;
}

Ref<platform::Node> PartOf(Cell cell, HUDType type, std::string_view path) {
  const Ptr<HUDBase> widget = Widget(cell, type);
  return widget ? widget->HudObject()->Find(path) : nullptr;
}

bool PartShown(Cell cell, HUDType type, std::string_view path) {
  const Ref<platform::Node> part = PartOf(cell, type, path);
  return part && part->ActiveInHierarchy();
}

// What a label of the widget says, and the set of pictures that its <sprite=0> is drawn from.
std::string TextOf(Cell cell, HUDType type, std::string_view path) {
  const Ref<platform::Node> part = PartOf(cell, type, path);
  const Ref<platform::WorldText> text = part ? part->GetComponent<platform::WorldText>() : nullptr;
  return text ? std::string(text->GetText()) : "";
}

std::string SpritesOf(Cell cell, HUDType type, std::string_view path) {
  const Ref<platform::Node> part = PartOf(cell, type, path);
  const Ref<platform::WorldText> text = part ? part->GetComponent<platform::WorldText>() : nullptr;
  return text ? text->Style().spriteAsset : "";
}

void SpendAllEnergy() {
  WorkerPhysicalControl& energy = *GameServer::GetInstance().player->workerPhysicalControl;
  energy.WorkerPhysicalOperation(energy._WorkerPhysical(), MonitorOperation::Minus, BI::ObtainPath::空);
}

// The buttons that start work on the island name the energy it costs, with its picture, and mark it only when the
// player has too little of it.
TEST(WorkWidgets, TheirStartButtonsSayWhatEnergyTheWorkCosts) {
  Playtest game;
  game.Start();
  game.Put(kPlot, kPlotCell);
  game.Put(kPine, kPineCell);
  game.Wait(1);

  ASSERT_TRUE(PartShown(kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send"));
  EXPECT_THAT(TextOf(kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send/Text"), HasSubstr("<sprite=0> 10"))
      << "the cottage's worker spends 10 energy";
  EXPECT_EQ(SpritesOf(kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send/Text"), "EnergyIcon");

  game.Tap(kPineCell);
  ASSERT_TRUE(PartShown(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest"));
  const std::string fell = TextOf(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest/text_Desc");
  EXPECT_THAT(fell, HasSubstr("<sprite=0>"));
  EXPECT_THAT(fell, Not(HasSubstr("<color="))) << "a new player has energy enough to fell the pine";
  EXPECT_EQ(SpritesOf(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest/text_Desc"), "EnergyIcon");

  // With the energy spent, the panel shown again marks the cost.
  game.Tap(kPineCell);
  SpendAllEnergy();
  game.Tap(kPineCell);
  ASSERT_TRUE(PartShown(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest"));
  EXPECT_THAT(TextOf(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest/text_Desc"), HasSubstr("<color="));
}

// Moves the view so that the pine stands just below one of the buttons in the upper left of the screen, partly under
// it, where a tap on its lower part still reaches it; gives the point to tap, or nothing when no button lets it.
std::optional<Vec2> PinePartlyUnderAButton(Playtest& game, const NormalArticle& pine) {
  const Vec2 screen = platform::Screen::Size();
  for (const Rect& part : HUDManager::GetInstance().ScreenParts()) {
    if (part.x > screen.x / 2 || part.Max().y < screen.y / 2 || part.y < screen.y / 3) continue;
    platform::Node& camera = platform::Camera::Main()->GetNode();
    const Vec3 want = platform::Camera::Main()->ScreenToWorldPoint({part.Center().x, part.y - 20, 0});
    const Vec3 at = GlobalGrid::ConvertCellToWorld(kPineCell);
    camera.SetPosition(camera.Position() + Vec3(at.x - want.x, at.y - want.y, 0));
    game.Wait(1.5f);
    const Rect drawn = OnScreen(pine);
    const Vec2 tap{drawn.Center().x, drawn.y + drawn.height / 4};
    if (ScreenPartsOver(drawn).empty() || !ScreenPartsOver({tap.x - 2, tap.y - 2, 4, 4}).empty()) continue;
    return tap;
  }
  return std::nullopt;
}

// A tree tapped where a button of the screen lies over part of it shows its card clear of the buttons, and the view
// holds still under the card: the player reaches for Fell where the card came up, and that tap starts the felling.
TEST(WorkWidgets, TheFellCardStaysWhereItCameUp) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768)})
    InAnotherRun([window] {
      SCOPED_TRACE(Format("{0}x{1}", window.x, window.y));
      Playtest game;
      game.Start();
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Put(kPine, kPineCell);
      game.Wait(2);
      const Ptr<NormalArticle> pine = GameServer::GetInstance().treasureProxy->GetNormalArticle(kPineCell);
      ASSERT_TRUE(pine);
      const std::optional<Vec2> tree = PinePartlyUnderAButton(game, *pine);
      ASSERT_TRUE(tree) << "a button in the upper left to stand the pine under";
      game.TapAt(*tree);
      game.Wait(0.3f);
      const std::optional<Vec2> fell = WidgetPoint(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
      ASSERT_TRUE(fell) << "the tap shows the pine's card";
      EXPECT_TRUE(ScreenPartsOver({fell->x - 2, fell->y - 2, 4, 4}).empty()) << "Fell stands clear of the buttons";
      // The player reads the card and reaches for Fell.
      game.Wait(3);
      const std::optional<Vec2> later = WidgetPoint(kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
      ASSERT_TRUE(later);
      EXPECT_LT(glm::distance(*later, *fell), 1.0f)
          << "Fell came up at " << fell->x << "," << fell->y << " and stands at " << later->x << "," << later->y;
      game.TapAt(*fell);
      game.Wait(0.5f);
      EXPECT_FALSE(WidgetShowing(kPineCell, HUDType::FellingPanel_Heroic));
      EXPECT_TRUE(WidgetShowing(kPineCell, HUDType::FellingCD_Heroic)) << "the tap where Fell came up fells the pine";
      game.Quit();
    });
}

// Work on the map waits while a window is open, as the rest of the map does; its count-down shows a stopped clock
// meanwhile, and runs on with its own clock once the window is closed.
TEST(WorkWidgets, ACountDownShowsThatItWaitsWhileAWindowIsOpen) {
  Playtest game;
  game.Start();
  game.Put(kPlot, kPlotCell);
  game.Wait(1);
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(1);
  ASSERT_TRUE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "text_Timer"));
  EXPECT_TRUE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "HUDClock"));
  EXPECT_FALSE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "img_Paused"));

  UIManager::GetInstance().Open(UIDefine::UIShopView_new);
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIShopView_new));
  const std::string stood = TextOf(kPlotCell, HUDType::BuildingCD_Heroic, "text_Timer");
  game.Wait(3);
  EXPECT_EQ(TextOf(kPlotCell, HUDType::BuildingCD_Heroic, "text_Timer"), stood) << "the build waits";
  EXPECT_TRUE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "img_Paused"));
  EXPECT_FALSE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "HUDClock"));

  UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  game.Wait(3);
  EXPECT_NE(TextOf(kPlotCell, HUDType::BuildingCD_Heroic, "text_Timer"), stood) << "the build goes on";
  EXPECT_TRUE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "HUDClock"));
  EXPECT_FALSE(PartShown(kPlotCell, HUDType::BuildingCD_Heroic, "img_Paused"));
}

}  // namespace
}  // namespace fern
