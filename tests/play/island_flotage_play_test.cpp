#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/game_server.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "specials/flotage/flotage_article.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/game_time.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kBottle = 701;
constexpr int kTimber = 60108;

// The shipped island, with a bottle that drifts across the meadow now and then and holds the pine's timber.
std::string IslandWithDriftingBottles() {
  std::ifstream shipped("content/levels/level9998.level");
  std::stringstream text;
  text << shipped.rdbuf();
  return "event type=GoneWithWind id=2 most=1 minDelay=0 maxDelay=0 minSpawn=3 maxSpawn=3 running=0 coolDown=0 "
         "article=701 gives=Drop drop=60106 speed=0.4 path=World start=-5,0 end=5,0 weight=1\n" +
         text.str();
}

Ptr<FlotageArticle> Bottle() {
  const auto bottles = GameServer::GetInstance().spriteProxy->GetSprites<FlotageArticle>(kBottle);
  return bottles.empty() ? nullptr : bottles.front();
}

int Timber() {
  int count = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    count += article->TableID() == kTimber && !article->MonitorDead() ? 1 : 0;
  }
  return count;
}

// The island's incidents send a bottle drifting over the sea and the meadow; a tap on it where the player sees it
// gives what it holds, once, and ends its drift.
TEST(IslandFlotage, ABottleDriftsInAndATapGivesWhatItHoldsOnce) {
  MapGame game({.level = IslandWithDriftingBottles()});
  ASSERT_TRUE(ComesWithin(game, 10, [] { return Bottle() != nullptr; })) << "the incident sends a bottle";
  game.Wait(3);
  const Ptr<FlotageArticle> bottle = Bottle();
  const Vec3 at = bottle->Position();
  EXPECT_NE(at.x, -5) << "it drifts";

  const int timber = Timber();
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(at));
  game.TapAt(point);
  game.TapAt(point);
  game.Wait(3);
  EXPECT_EQ(Timber(), timber + 1);
  EXPECT_FALSE(Bottle()) << "the tapped bottle goes";
}

}  // namespace
}  // namespace fern
