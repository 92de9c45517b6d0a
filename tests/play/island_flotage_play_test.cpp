#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_server.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "specials/flotage/flotage_article.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/game_time.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kBottle = 701;
// What a bottle may hold: copper coins, a shard, a little box or a silver coin.
constexpr int kFinds[] = {20701, 20801, 20901, 20702};

std::string Shipped() {
  std::ifstream shipped("content/levels/level9998.level");
  std::stringstream text;
  text << shipped.rdbuf();
  return text.str();
}

Ptr<FlotageArticle> Bottle() {
  const auto bottles = GameServer::GetInstance().spriteProxy->GetSprites<FlotageArticle>(kBottle);
  return bottles.empty() ? nullptr : bottles.front();
}

int Finds() {
  int count = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    for (const int find : kFinds) count += article->TableID() == find && !article->MonitorDead() ? 1 : 0;
  }
  return count;
}

// The island's incidents send a bottle drifting over the sea and the meadow; a tap on it where the player sees it
// gives what it holds, once, and ends its drift.
TEST(IslandFlotage, ABottleDriftsInAndATapGivesWhatItHoldsOnce) {
  MapGame game({.level = Shipped()});
  ASSERT_TRUE(ComesWithin(game, 340, [] { return Bottle() != nullptr; })) << "the incident sends a bottle";
  const float startX = Bottle()->Position().x;
  // The player waits until it floats over the meadow, in the middle of the screen.
  ASSERT_TRUE(ComesWithin(game, 60, [] {
    const Vec3 point = platform::Camera::Main()->WorldToScreenPoint(Bottle()->Position());
    return std::abs(point.x - platform::Screen::Width() / 2.0f) < platform::Screen::Width() / 5.0f;
  }));
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots)
    game.Shot(std::filesystem::path(shots) / "bottle.png");
  const Vec3 at = Bottle()->Position();
  EXPECT_GT(at.x, startX) << "it drifts";

  const int finds = Finds();
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(at));
  game.TapAt(point);
  game.TapAt(point);
  game.Wait(3);
  EXPECT_GT(Finds(), finds);
  EXPECT_FALSE(Bottle()) << "the tapped bottle goes";
}

}  // namespace
}  // namespace fern
