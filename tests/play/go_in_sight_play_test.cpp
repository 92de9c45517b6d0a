#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/in_sight.h"
#include "tests/support/island_player.h"

namespace fern {
namespace {

constexpr int kOldStump = 30201;
constexpr int kGardenBasket = 30101;

// The sprite that a focus went to.
struct Focused : Object {
  std::vector<int> sprites;
  Subscriptions subscriptions;
  Focused() {
    subscriptions.Add(MSG_CAMERA_FOCUS_SPRITE, {this, [this](int id, bool, bool) { sprites.push_back(id); }});
  }
};

// Moves the view so that the sprite stands where a point of the screen is.
void PutUnder(const BaseSprite& sprite, Vec2 point) {
  platform::Camera& camera = *platform::Camera::Main();
  const Vec3 from = sprite.Position();
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(point, 0));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
}

// At 1024 x 640 a task's Go sends the camera to a source that stands under the task column at the top left, under
// the counters along the top, or under the buttons down the right: once the view has come to rest, with the Go's
// arrow still up, the source and its arrow stand clear of every button, card and badge of the screen.
TEST(GoInSight, AtTheSmallScreenTheSourceAndItsArrowEndClearOfTheButtons) {
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game({.dataFolder = platform::Files::MakeTemporaryFolder()});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  player.PutAwayPopups();
  Focused focused;
  const Vec2 screen = platform::Screen::Size();
  for (const int source : {kOldStump, kGardenBasket}) {
    for (const Vec2 under : {Vec2(0.12f, 0.72f), Vec2(0.5f, 0.93f), Vec2(0.92f, 0.45f)}) {
      SCOPED_TRACE(std::to_string(source) + " from " + std::to_string(under.x) + "," + std::to_string(under.y));
      const std::vector<Ptr<NormalArticle>> all = GameServer::GetInstance().spriteProxy->GetAllNormalArticle();
      const auto found = std::ranges::find_if(all, [source](const auto& each) { return each->TableID() == source; });
      ASSERT_NE(found, all.end());
      PutUnder(**found, under * screen);
      game.Wait(0.2f);
      focused.sprites.clear();
      bool there = false;
      Notify(MSG_FOCUS_GUIDE, 1, int64_t{source}, std::string("-1"),
             Action<bool>::Unowned([&there](bool answer) { there = answer; }));
      ASSERT_TRUE(there);
      ASSERT_EQ(focused.sprites.size(), 1u);
      game.Wait(2.4f);
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
        game.Shot(std::filesystem::path(shots) /
                  ("go_" + std::to_string(source) + "_" + std::to_string(static_cast<int>(under.x * 100)) + ".png"));
      }
      EXPECT_EQ(HiddenFromThePlayer(focused.sprites.front()), "");
      game.Wait(2);
    }
  }
}

}  // namespace
}  // namespace fern
