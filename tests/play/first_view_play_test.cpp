#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "map/asset/level_configuration.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// A little meadow full of articles, which the map's own opening view shows at its right-hand edge, where the buttons
// down the right of the main screen stand over it.
constexpr char kMeadowUnderTheButtons[] =
    "camera at=-4,1 size=4.6 min=-12,-8 max=12,8\n"
    "grid\n"
    "  g g g\n"
    "  g g g\n"
    "  g g g\n"
    "g dead=tile_dead_1 ground=tile_grass_1\n"
    "grid\n"
    "  a a a\n"
    "  a a a\n"
    "  a a a\n"
    "a article=20101\n";

// The same meadow at the left-hand edge of the opening view, where the task column, the pass ticket and the gifts
// stand over it.
constexpr char kMeadowUnderTheLeftButtons[] =
    "camera at=4,1 size=4.6 min=-12,-8 max=12,8\n"
    "grid\n"
    "  g g g\n"
    "  g g g\n"
    "  g g g\n"
    "g dead=tile_dead_1 ground=tile_grass_1\n"
    "grid\n"
    "  a a a\n"
    "  a a a\n"
    "  a a a\n"
    "a article=20101\n";

// Where the player sees the middle of what the node draws.
std::optional<Vec2> Middle(const platform::Node& node) {
  std::optional<Rect> area;
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect bounds = renderer->Bounds();
    area = area ? Rect::FromCorners(glm::min(area->Min(), bounds.Min()), glm::max(area->Max(), bounds.Max())) : bounds;
  }
  if (!area) return std::nullopt;
  return Vec2(platform::Camera::Main()->WorldToScreenPoint({area->Center(), 0}));
}

// What lies over a point of the screen: a button of the interface, the screen's edge, or nothing.
std::string Over(Vec2 point) {
  const Vec2 screen = platform::Screen::Size();
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return "off the screen";
  for (const platform::Hit& hit : platform::HitTestAll(point)) {
    if (hit.isWidget && hit.camera != platform::Camera::Main()) return "under " + hit.node->Path();
  }
  return "";
}

// Once the windows that greet the player are put away, the map's own first view leaves every article of the meadow at
// its right-hand edge on the screen where a finger reaches it, clear of the buttons down the right. At 4:3 and 16:9.
TEST(FirstViewInPlay, WhatThePlayerMayReachIsNotLeftUnderTheButtonsOfTheScreen) {
  for (const int width : {1440, 1920})
    InAnotherRun([width] {
      SCOPED_TRACE(width);
      MapGame game({.level = kMeadowUnderTheButtons});
      platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(3);
      const std::vector<Ptr<NormalArticle>> articles = GameServer::GetInstance().spriteProxy->GetAllNormalArticle();
      ASSERT_EQ(articles.size(), 9u);
      for (const Ptr<NormalArticle>& article : articles) {
        const std::optional<Vec2> middle = Middle(*article->SpriteSceneObject());
        ASSERT_TRUE(middle);
        EXPECT_EQ(Over(*middle), "") << "the article at " << article->Coordinate().x << "," << article->Coordinate().y
                                     << " seen at " << middle->x << "," << middle->y;
      }
      game.Quit();
    });
}

// A window greets the player as the map opens, as the start's offers do after a restart: the view the player sees
// behind it is the one that stays once it is put away, however much of the meadow the buttons cover; it does not slide
// away under the player's eyes as the window closes.
TEST(FirstViewInPlay, TheViewSeenBehindAGreetingWindowStaysAsTheWindowCloses) {
  MapGame game({.level = kMeadowUnderTheButtons});
  UIManager::GetInstance().Open(UIDefine::UIMailView);
  game.WaitUntil("the window over the map", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailView); });
  game.Wait(3);
  const Vec3 seen = platform::Camera::Main()->GetNode().Position();
  UIManager::GetInstance().Close(UIDefine::UIMailView);
  game.WaitUntil("the window goes", [] { return !UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailView); });
  game.Wait(4);
  const Vec3 after = platform::Camera::Main()->GetNode().Position();
  EXPECT_LT(glm::distance(Vec2(seen), Vec2(after)), 1e-3f)
      << "from " << seen.x << "," << seen.y << " to " << after.x << "," << after.y;
}

// On a small window, whether or not a window greets the player as the map opens: once it is put away, the view is the
// map's own, where its level file sets it, so that a restart with or without a greeting starts in the same place.
// The level file chooses what stands clear of the buttons there; nothing slides the view by itself. With the meadow
// down either side.
TEST(FirstViewInPlay, OnASmallWindowTheFirstViewIsTheMapsOwnWithOrWithoutAGreeting) {
  for (const char* level : {kMeadowUnderTheButtons, kMeadowUnderTheLeftButtons}) {
    // Each run plays in a process of its own and leaves the view it ends with in a file.
    const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
    for (const bool greeted : {false, true})
      InAnotherRun([level, greeted, &folder] {
        SCOPED_TRACE(std::string(level == kMeadowUnderTheButtons ? "right" : "left") + (greeted ? ", greeted" : ""));
        MapGame game({.level = level});
        platform::Screen::SetWindowSize(1728, platform::Screen::kHeight);
        if (greeted) {
          UIManager::GetInstance().Open(UIDefine::UIMailView);
          game.WaitUntil("the window over the map",
                         [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailView); });
          game.Wait(3);
          UIManager::GetInstance().Close(UIDefine::UIMailView);
          game.WaitUntil("the window goes", [] { return !UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailView); });
        }
        game.Wait(2);
        IslandPlayer player(game);
        player.PutAwayPopups();
        game.Wait(3);
        const Vec3 view = platform::Camera::Main()->GetNode().Position();
        std::ofstream(folder / (greeted ? "greeted" : "plain")) << view.x << " " << view.y;
        const Vec2 own = GameServer::GetInstance().mapProxy->Logic().levelConfig->levelAsset->level.cameraPosition;
        EXPECT_LT(glm::distance(Vec2(view), own), 1e-3f)
            << "the view at " << view.x << "," << view.y << ", the level's own at " << own.x << "," << own.y;
        game.Quit();
      });
    std::vector<Vec2> views;
    for (const char* run : {"plain", "greeted"}) {
      std::ifstream seen(folder / run);
      Vec2 view(0);
      ASSERT_TRUE(seen >> view.x >> view.y) << run;
      views.push_back(view);
    }
    EXPECT_LT(glm::distance(views[0], views[1]), 1e-3f)
        << "without a greeting " << views[0].x << "," << views[0].y << ", with one " << views[1].x << "," << views[1].y;
  }
}

}  // namespace
}  // namespace fern
