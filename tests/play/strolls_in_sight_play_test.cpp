#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "ai/characters/sprite_move_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "map/global_grid.h"
#include "map/search/views/screen_sight.h"
#include "platform/draw/screen.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kHedgehog = 40102;

// Where each idle creature's walk heads, whenever it changes, and how long after the last change it came.
struct StrollWatch {
  struct Change {
    const CharacterSprite* creature;
    Vec3 target;
    float afterLast;  // seconds since the walk's target last changed; negative for the first
  };

  // The changes of this frame.
  std::vector<Change> Look() {
    std::vector<Change> changes;
    const float now = GameUtils::GetTimer(true);
    for (const Ptr<CharacterSprite>& creature : GameServer::GetInstance().spriteProxy->GetAllCharacter()) {
      BTConcrete* tree = creature->GetBTBase();
      const auto move = creature->GetFunction(CHARACTER_FUNCTION_MOVE).As<SpriteMoveFunction>();
      int idleType = -1;
      if (!tree || !move || tree->GetDoFunctionType() != CHARACTER_FUNCTION_IDLE ||
          !tree->GetParameterValue(BTConstant::IdleType, idleType) || idleType != 1) {
        continue;
      }
      const Vec3 target = move->Target().TargetPos;
      auto [known, fresh] = last.try_emplace(creature->SpriteID(), std::pair(target, now));
      if (!fresh && known->second.first == target) continue;
      changes.push_back({creature.Get(), target, fresh ? -1 : now - known->second.second});
      known->second = {target, now};
    }
    return changes;
  }

  std::map<int, std::pair<Vec3, float>> last;
};

// A new player's island on a small screen, its helpers and a hedgehog left idle.
class StrollsInSight : public testing::Test {
 protected:
  StrollsInSight() {
    game.Start();
    platform::Screen::SetWindowSize(1024, 640);
    game.Wait(2);
    game.Put(kHedgehog, Cell(0, 0));
  }
  ~StrollsInSight() override { game.Quit(); }

  Playtest game{{.offline = true}};
};

// Each stroll that they set out on ends on ground where the player sees them, not on a cloud's edge nor under the
// buttons along the top and the side.
TEST_F(StrollsInSight, IdleCreaturesStrollWhereThePlayerSeesThem) {
  StrollWatch watch;
  int strolls = 0;
  for (int frame = 0; frame < 90 * 30; ++frame) {
    game.Frames(1);
    const std::shared_ptr<const PlaceSight> sight = ScreenSight::Look();
    ASSERT_TRUE(sight);
    for (const StrollWatch::Change& change : watch.Look()) {
      ++strolls;
      const RectInt cell = RectInt::At(GlobalGrid::ConvertWorldToCell(change.target), {1, 1});
      const std::string who = Format("creature {0} strolls to {1}", change.creature->TableID(), cell.Min());
      EXPECT_TRUE(sight->ClearOfTheClouds(cell)) << who << ", on a cloud's edge";
      EXPECT_FALSE(sight->UnderTheButtons(cell)) << who << ", under the buttons";
    }
  }
  EXPECT_GT(strolls, 10);
}

// A stroller picks where to go afresh on every frame of its stroll, and its walk takes the pick as it sets out and
// again once a second after that, each time from where the creature then stands: a walk that lasts past its first
// second turns to a new point then, and never sooner.
TEST_F(StrollsInSight, AStrollersWalkTakesAFreshPointEachSecond) {
  StrollWatch watch;
  int turnsAtTheSecond = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    game.Frames(1);
    for (const StrollWatch::Change& change : watch.Look()) {
      if (change.afterLast < 0) continue;
      // The point is near where the creature stands when the walk turns to it: ten rings round its cell at most.
      const Cell away = glm::abs(GlobalGrid::ConvertWorldToCell(change.target) - change.creature->Coordinate());
      EXPECT_LE(std::max(away.x, away.y), 11) << change.creature->TableID();
      // A walk that does not end before then turns on its first check, a second after it set out.
      if (change.afterLast >= 0.99f && change.afterLast < 1.05f) ++turnsAtTheSecond;
    }
  }
  EXPECT_GE(turnsAtTheSecond, 5);
}

}  // namespace
}  // namespace fern
