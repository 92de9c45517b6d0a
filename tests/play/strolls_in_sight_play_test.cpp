#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ai/characters/cs_idle_function.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/search/views/screen_sight.h"
#include "platform/draw/screen.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

constexpr int kHedgehog = 40102;

// A new player's island on a small screen, its helpers and a hedgehog left idle: each stroll they set out on ends on
// ground where the player sees them, not on a cloud's edge nor under the buttons along the top and the side.
TEST(StrollsInSight, IdleCreaturesStrollWhereThePlayerSeesThem) {
  Playtest game({.offline = true});
  game.Start();
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(2);
  game.Put(kHedgehog, Cell(0, 0));
  std::map<int, Vec3> targets;
  int strolls = 0;
  for (int step = 0; step < 600; ++step) {
    game.Wait(0.2f);
    const std::shared_ptr<const PlaceSight> sight = ScreenSight::Look();
    ASSERT_TRUE(sight);
    for (const Ptr<CharacterSprite>& creature : GameServer::GetInstance().spriteProxy->GetAllCharacter()) {
      const Ptr<CSIdleFunction> idle = creature->GetFunction<CSIdleFunction>(GameConstants::CHARACTER_FUNCTION_IDLE);
      if (!idle || idle->StrollTarget() == Vec3(0)) continue;
      auto [known, fresh] = targets.try_emplace(creature->SpriteID(), idle->StrollTarget());
      if (!fresh && known->second == idle->StrollTarget()) continue;
      known->second = idle->StrollTarget();
      ++strolls;
      const RectInt cell = RectInt::At(GlobalGrid::ConvertWorldToCell(idle->StrollTarget()), {1, 1});
      const std::string who = Format("creature {0} strolls to {1}", creature->TableID(), cell.Min());
      EXPECT_TRUE(sight->ClearOfTheClouds(cell)) << who << ", on a cloud's edge";
      EXPECT_FALSE(sight->UnderTheButtons(cell)) << who << ", under the buttons";
    }
  }
  EXPECT_GT(strolls, 10);
  game.Quit();
}

}  // namespace
}  // namespace fern
