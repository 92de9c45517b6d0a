#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

// A meadow wider than the view, with articles round its rim, whose camera may hardly move: at its extents the articles
// at the meadow's ends stand at the screen's edges, where the buttons of the main screen lie over them.
constexpr char kWideMeadow[] =
    "camera at=0,0 size=4.6 min=-1,-1 max=1,1\n"
    "grid\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "  g g g g g g g g g\n"
    "g dead=tile_dead_1 ground=tile_grass_1\n"
    "grid\n"
    "  a a a a a a a a a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a . . . . . . . a\n"
    "  a a a a a a a a a\n"
    "a article=20101\n";

// A meadow much wider than the view, with an article on every other cell of every other row, whose camera may go far
// either way: a focus moves the view without the extents holding it back.
constexpr char kBroadMeadow[] =
    "camera at=0,0 size=4.6 min=-9,-9 max=9,9\n"
    "grid\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g\n"
    "g dead=tile_dead_1 ground=tile_grass_1\n"
    "grid\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "  . . . . . . . . . . . . . . . . . . . . .\n"
    "  a . a . a . a . a . a . a . a . a . a . a\n"
    "a article=20101\n";

std::optional<Rect> DrawnOnScreen(const platform::Node& node) {
  std::optional<Rect> area;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect world = renderer->Bounds();
    const Vec2 low(camera->WorldToScreenPoint({world.Min(), 0}));
    const Vec2 high(camera->WorldToScreenPoint({world.Max(), 0}));
    const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    area = area ? Rect::FromCorners(glm::min(area->Min(), part.Min()), glm::max(area->Max(), part.Max())) : part;
  }
  return area;
}

// What keeps a finger from the middle of what the article draws: a button of the interface, or the screen's edge.
std::string Unreachable(const NormalArticle& article) {
  const std::optional<Rect> area = DrawnOnScreen(*article.SpriteSceneObject());
  if (!area) return "nothing drawn";
  const Vec2 middle = area->Center();
  const Vec2 screen = platform::Screen::Size();
  if (middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y)
    return "off the screen at " + std::to_string(middle.x) + "," + std::to_string(middle.y);
  for (const platform::Hit& hit : platform::HitTestAll(middle)) {
    if (hit.isWidget && hit.camera != platform::Camera::Main())
      return "under " + hit.node->Path() + " at " + std::to_string(middle.x) + "," + std::to_string(middle.y);
  }
  return "";
}

// The articles furthest along each way of the screen, as the map's opening view shows them.
std::vector<std::pair<std::string, Ptr<NormalArticle>>> Ends() {
  const std::vector<Ptr<NormalArticle>> articles = GameServer::GetInstance().spriteProxy->GetAllNormalArticle();
  const auto seen = [](const Ptr<NormalArticle>& article) { return DrawnOnScreen(*article->SpriteSceneObject()); };
  const auto furthest = [&](const std::function<float(Vec2)>& along) {
    return *std::ranges::max_element(articles, {}, [&](const Ptr<NormalArticle>& article) {
      const std::optional<Rect> area = seen(article);
      return area ? along(area->Center()) : -1e9f;
    });
  };
  return {{"right", furthest([](Vec2 at) { return at.x; })},
          {"left", furthest([](Vec2 at) { return -at.x; })},
          {"top", furthest([](Vec2 at) { return at.y; })},
          {"bottom", furthest([](Vec2 at) { return -at.y; })}};
}

// A point of the meadow near the middle of the screen where no article stands, for a drag that pans.
Vec2 PanFrom() {
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  for (int ring = 0; ring < 8; ++ring) {
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 point = middle + step * (40.0f * static_cast<float>(ring));
      if (GameServer::GetInstance().treasureProxy->IsEmpty(MapTransfer::ConvertScreenToCell(point))) return point;
    }
  }
  return middle;
}

// A task's Go sends the camera to an article at the meadow's far end: once the camera has moved and settled, the
// article stands where the player can tap it, not under the buttons along that edge. At 1024 x 640 and 4:3.
TEST(CameraClearInPlay, AFocusOnAnArticleAtTheMapsEdgeLeavesItClearOfTheButtons) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1440, 1080)})
    InAnotherRun([window] {
      SCOPED_TRACE(window.x);
      MapGame game({.level = kWideMeadow});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(2);
      for (const auto& [side, article] : Ends()) {
        SCOPED_TRACE(side);
        Notify(MSG_CAMERA_FOCUS_SPRITE, article->SpriteID(), false, false);
        game.Wait(3);
        EXPECT_EQ(Unreachable(*article), "");
      }
      game.Quit();
    });
}

// The player taps an article at the meadow's edge again and again, as on a source, while a button stands over part of
// it: the pan that brings what the player chose out from under the button waits while the taps go on, so that the
// article does not slide from under the next of them, and comes once they have stopped. At 1024 x 640.
TEST(CameraClearInPlay, ThePanThatBringsAChosenArticleClearWaitsUntilThePlayersTapsOnTheMapStop) {
  MapGame game({.level = kWideMeadow});
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(2);
  IslandPlayer player(game);
  player.PutAwayPopups();
  game.Wait(2);
  // An article whose middle a finger reaches while a button stands over part of what it draws.
  const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  Ptr<NormalArticle> edge;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    const std::optional<Rect> drawn = DrawnOnScreen(*article->SpriteSceneObject());
    if (!drawn || !Unreachable(*article).empty()) continue;
    if (std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(*drawn); })) edge = article;
  }
  ASSERT_TRUE(edge) << "an article at the meadow's edge stands partly under a button";
  const platform::Node& camera = platform::Camera::Main()->GetNode();
  const Vec2 before(camera.Position());
  for (int tap = 0; tap < 12; ++tap) {
    game.TapAt(DrawnOnScreen(*edge->SpriteSceneObject())->Center());
    game.Wait(0.3f);
    EXPECT_LT(glm::distance(Vec2(camera.Position()), before), 1e-3f) << "the view slid under tap " << tap;
  }
  game.Wait(3);
  EXPECT_GT(glm::distance(Vec2(camera.Position()), before), 1e-3f) << "the view moves once the taps have stopped";
  game.Quit();
}

// However the player pans, the map's extents let each end of the meadow come out from under the buttons: a drag as far
// as the view goes towards a side brings the article at that side's end clear. At 1024 x 640.
TEST(CameraClearInPlay, PanningAsFarAsItGoesBringsEachEndOfTheMapOutFromUnderTheButtons) {
  MapGame game({.level = kWideMeadow});
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(2);
  IslandPlayer player(game);
  player.PutAwayPopups();
  game.Wait(2);
  const std::vector<std::pair<std::string, Vec2>> ways = {
      {"right", {-1, 0}}, {"left", {1, 0}}, {"top", {0, -1}}, {"bottom", {0, 1}}};
  const auto ends = Ends();
  for (size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(ways[way].first);
    for (int drag = 0; drag < 6; ++drag) {
      game.DragAt(PanFrom(), PanFrom() + ways[way].second * 300.0f);
      game.Wait(0.2f);
    }
    game.Wait(2);
    EXPECT_EQ(Unreachable(*ends[way].second), "");
  }
  game.Quit();
}

// Every article that the player chooses, in turn.
struct Chosen : Object {
  std::vector<int> sprites;
  Subscriptions subscriptions;
  Chosen() {
    subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS,
                      {this, [this](Ptr<BaseSprite> sprite) { sprites.push_back(sprite->SpriteID()); }});
  }
};

// A task's Go, a super bubble or a trade sends the camera to an article that the player sees in the clear already, off
// the middle of the screen. Once the camera has gone there, the article stays where the player sees it: a tap aimed
// at it then, at once or a while later, lands on it, and the view does not slide away under the finger, before a
// first tap nor after it (a tree's card that the tap opened stays under the next one). At 1024 x 768, 1024 x 640 and
// 1280 x 720.
TEST(CameraClearInPlay, AfterAFocusTheArticleStaysWhereThePlayerSeesItAndATapThereLandsOnIt) {
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1024, 640), Vec2(1280, 720)})
    InAnotherRun([window] {
      SCOPED_TRACE(window.x * 10000 + window.y);
      MapGame game({.level = kBroadMeadow});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(2);
      for (const bool tapAtOnce : {true, false})
        for (const float across : {0.75f, 0.3f}) {
          SCOPED_TRACE(across);
          SCOPED_TRACE(tapAtOnce ? "a tap as soon as the camera stops" : "a tap after a while");
          const Vec2 aim(window.x * across, window.y * 0.45f);
          Ptr<NormalArticle> target;
          float nearest = 1e9f;
          for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
            const std::optional<Rect> drawn = DrawnOnScreen(*article->SpriteSceneObject());
            if (!drawn || !Unreachable(*article).empty()) continue;
            if (const float off = glm::distance(drawn->Center(), aim); off < nearest) {
              nearest = off;
              target = article;
            }
          }
          ASSERT_TRUE(target) << "an article in the clear off the middle";
          Notify(MSG_CAMERA_FOCUS_SPRITE, target->SpriteID(), false, false);
          // The move and the stay after it.
          game.Wait(0.8f);
          ASSERT_EQ(Unreachable(*target), "");
          const Vec2 seen = DrawnOnScreen(*target->SpriteSceneObject())->Center();
          // Where the article stands, as the camera shows it: a chosen article bobs in its place.
          const auto standing = [&] { return Vec2(platform::Camera::Main()->WorldToScreenPoint(target->Position())); };
          const Vec2 stood = standing();
          Chosen chosen;
          if (tapAtOnce) {
            game.TapAt(seen);
            EXPECT_EQ(chosen.sprites, std::vector<int>{target->SpriteID()});
          }
          for (int tenth = 0; tenth < 40; ++tenth) {
            game.Wait(0.1f);
            ASSERT_LT(glm::distance(standing(), stood), 1.0f)
                << "the view slid " << tenth / 10.0f << " s after the focus";
          }
          if (!tapAtOnce) {
            game.TapAt(seen);
            EXPECT_EQ(chosen.sprites, std::vector<int>{target->SpriteID()});
          }
          game.Wait(1);
        }
      game.Quit();
    });
}

}  // namespace
}  // namespace fern
