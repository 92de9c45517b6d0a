#include <gmock/gmock.h>

#include <filesystem>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/map_transfer.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr int kNest = 47701;
constexpr int kChick = 47101;

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

// The island opens at home level 9; these scenarios start with it open, as a player who has got that far.
std::filesystem::path IslandOpen() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fern_pets_island_open";
  platform::Files::Write(folder / "tables/table_system_open/pets_island_open.csv", "id,ConditionOpen0\n214,0\n");
  return folder;
}

void WaitForState(Playtest& game, int state) {
  game.WaitUntil(Format("state {0}", state), [state] { return GameControl::GetCurrentStateId() == state; }, 60);
  game.Wait(2);
}

void GoToIsland(Playtest& game) {
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  game.Tap(Card("SecondHomeCard", "ButtonPanel/btn_Go"));
  WaitForState(game, GAME_STATE_PETS_EDEN);
}

// Once the island is open, its card's go takes the player there: the island's own screen shows over its map, with
// the nest and the first pets. Its world-map button opens the chooser, now with "here" on the island's card, and the
// home island's go leads back to the new homeland as it was left.
TEST(PetsIsland, TheChooserTakesThePlayerThereAndBackWithTheHomeMapKept) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  const int homeSprites = int(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size());
  GoToIsland(game);

  EXPECT_TRUE(IsOpen(UIDefine::UIPetsEdenView));
  EXPECT_FALSE(IsOpen(UIDefine::UIHeroInstanceView));
  EXPECT_EQ(GameServer::GetInstance().mapProxy->LevelId(), PetsEdenLevelID);
  EXPECT_EQ(CountOf(kNest), 1);
  EXPECT_GE(CountOf(kChick), 1);

  game.Tap("UIPetsEdenView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  const Ref<platform::Node> here = game.Find(Card("SecondHomeCard", "ButtonPanel/Here"));
  EXPECT_TRUE(here && here->ActiveInHierarchy());
  game.Tap(Card("FirstHomeCard", "ButtonPanel/btn_Go"));
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  EXPECT_EQ(GameServer::GetInstance().mapProxy->LevelId(), HeroicInstanceLevelID);
  EXPECT_EQ(int(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()), homeSprites);
}

}  // namespace
}  // namespace fern
