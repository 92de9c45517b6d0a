#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/app/clock.h"
#include "sprites/base_sprite.h"
#include "sprites/data/flotage_sprite_data.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

constexpr int kBottle = 701;
constexpr int kSprig = 20102;

MapSetup WithDrop() {
  return {
      .rows = {{"table_drop", "id,DropId,RespositoriesPriority,ArticleId,RandomMin,RandomMax\n901,901,1,20102,1,1"}}};
}

Ptr<FlotageSpriteData> Drift(Vec3 from, Vec3 to, float speed) {
  const Ptr<FlotageSpriteData> flotage = Make<FlotageSpriteData>();
  flotage->SetDataValue(kBottle, from, true);
  flotage->Pathcs = CoordinateSystem::World;
  flotage->StartPosition.Value = from;
  flotage->EndPostion.Value = to;
  flotage->Speed = speed;
  flotage->DropId = 901;
  flotage->DropType = MapEventDropType::Drop;
  Notify(MSG_CREATE_SPRITE, flotage, nullptr);
  return flotage;
}

TEST(FlotageInPlay, ATapGivesItsDropOnceAndEndsIt) {
  MapGame game(WithDrop());
  ErrorLog errors;
  const Vec3 at = GlobalGrid::ConvertCellToWorld({0, 1});
  Drift(at, at + Vec3(6, 0, 0), 0.2f);
  game.Wait(0.5f);
  ASSERT_EQ(game.CountOf(kBottle), 1);
  game.Tap(Cell(0, 1));
  game.Tap(Cell(0, 1));
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kBottle), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(errors.text, "");
}

// Steps longer than the distance at which it counts as arrived still end the drift: at half a unit a frame it stands
// a quarter before the end and then a quarter past it.
TEST(FlotageInPlay, AnUntouchedFlotageDriftsToTheEndAndGoesThoughItsFramesAreLong) {
  MapGame game(WithDrop());
  Drift(Vec3(-3.25f, 0, 0), Vec3(3, 0, 0), 5);
  game.Wait(0.2f);
  ASSERT_EQ(game.CountOf(kBottle), 1);
  platform::Clock::SetTimeScale(3);
  game.Wait(1.5f);
  platform::Clock::SetTimeScale(1);
  game.Wait(1);
  EXPECT_EQ(game.CountOf(kBottle), 0);
  EXPECT_EQ(game.CountOf(kSprig), 0);
}

}  // namespace
}  // namespace fern
