#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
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
