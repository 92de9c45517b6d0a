#include <gtest/gtest.h>

#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/general_game_proxy.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "tests/outpost/outpost_journey.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kWayToTheNewHomeland = 2;

// The homeland's cloud show, the way to the new homeland once that is open, takes the player there by a tap.
TEST(HomelandCloudShowInPlay, ATapOnTheCloudShowLeadsBackToTheNewHomeland) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(2);
  // The homeland's population reaches ten, which brings up the way and opens the new homeland.
  CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, 10, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
  game.Frames(2);
  EXPECT_TRUE(GameServer::GetInstance().player->generalGameProxy->GetHeroicInstanceOpenedOrNot());
  Ptr<HUDBase> show;
  game.WaitUntil("the way to the new homeland", [&] {
    show = HUDManager::GetInstance().GetCloudShowView(kWayToTheNewHomeland);
    return show && show->HudObject() && show->HudObject()->ActiveInHierarchy();
  });
  game.Wait(0.5f);
  const Ref<platform::Node> picture = show->HudObject()->Find("Content/sprite");
  ASSERT_TRUE(picture);
  const auto onScreen = [&] { return Vec2(platform::Camera::Main()->WorldToScreenPoint(picture->Position())); };
  // It stands off the shore: the player drags the map until it is in sight.
  for (int drag = 0; drag < 6; ++drag) {
    const Vec2 at = onScreen();
    if (at.x > 300 && at.x < 1300 && at.y > 250 && at.y < 650) break;
    const Vec2 centre(800, 450);
    const Vec2 step = glm::clamp(centre - at, Vec2(-500, -250), Vec2(500, 250));
    game.DragAt(centre - step * 0.5f, centre + step * 0.5f);
    game.Wait(1);
  }
  game.TapAt(onScreen());
  game.WaitUntil("the new homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), HeroicInstanceLevelID);
}

}  // namespace
}  // namespace fern
