/*
 * These tests put sprites on a small map, tap or drag at screen points, and check which sprite the
 * game picks where several overlap. The helpers answer two separate questions about a point: whose
 * touch box lies there, and whose picture is actually drawn there. Each test scans a grid of
 * points over a sprite's bounds for one that meets the needed mix of both, then sends its input at
 * that point. The helpers read the main camera and the running game server, so a MapGame must be
 * alive before they are called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kTimber = 60108;
constexpr int kBeaver = 40104;

// Records the id of each sprite the game announces as chosen, oldest first. It hears choices only
// from its construction on, so a test makes it after the setting up and reads back() for the
// latest one.
struct Chosen : Object {
  std::vector<int> sprites;
  Subscriptions subscriptions;
  Chosen() {
    subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS,
                      {this, [this](Ptr<BaseSprite> sprite) { sprites.push_back(sprite->SpriteID()); }});
  }
};

Vec2 World(Vec2 screen) { return Vec2(platform::Camera::Main()->ScreenToWorldPoint(Vec3(screen, 0))); }

// Asks about the drawn picture, not the touch box. A sprite without a scene object or a picture
// counts as not showing.
bool PictureShows(const BaseSprite& sprite, Vec2 screen) {
  const Ref<platform::Node> node = sprite.SpriteSceneObject();
  const Ref<platform::SpriteRenderer> picture =
      node ? node->GetComponentInChildren<platform::SpriteRenderer>() : nullptr;
  return picture && picture->ShowsAt(World(screen));
}

// A creature is drawn by skeletons, possibly several, so one that is enabled, visible and drawn at
// the point is enough. The sprite must already have its scene object.
bool FigureShows(const BaseSprite& sprite, Vec2 screen) {
  const Ref<platform::Node> node = sprite.SpriteSceneObject();
  for (const Ref<platform::SkeletonRenderer>& figure : node->GetComponentsInChildren<platform::SkeletonRenderer>()) {
    if (figure->IsActiveAndEnabled() && figure->visible && figure->ShowsAt(World(screen))) return true;
  }
  return false;
}

// Takes the first hit that belongs to a sprite, passing over nodes that belong to none. A widget
// met before that ends the search with null, because it would take the tap instead of the map.
Ptr<BaseSprite> FrontBox(Vec2 screen) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  for (const platform::Hit& hit : platform::HitTestAll(screen)) {
    if (hit.isWidget) return nullptr;
    if (const Ptr<BaseSprite> sprite = sprites.GetSprite(hit.node)) return sprite;
  }
  return nullptr;
}

// Unlike FrontBox, this finds the sprite at any depth among the hits, so it is also true for a box
// that lies beneath another.
bool Boxed(const BaseSprite& sprite, Vec2 screen) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  return std::ranges::any_of(platform::HitTestAll(screen), [&](const platform::Hit& hit) {
    return !hit.isWidget && sprites.GetSprite(hit.node).Get() == &sprite;
  });
}

// A beaver stands in front of a piece of timber, and its touch box, which reaches round its body, covers the timber's
// foot. A tap within the timber's box where the timber shows past the beaver's figure picks the timber; a tap on the
// beaver itself still picks the beaver, which is drawn over the timber.
TEST(SeenOnTop, ATapBesideAPassingCreaturePicksTheArticleSeenThere) {
  MapGame game;
  const Ptr<BaseSprite> timber = game.Put(kTimber, {0, 0});
  const Ptr<CharacterSprite> beaver = game.Put(kBeaver, {-1, -1}).Cast<CharacterSprite>();
  // It stays where it was put.
  beaver->GetBTBase()->DoFunction(CHARACTER_FUNCTION_CLICK, DecisionReason::Opreation);
  game.Wait(4);
  // Selecting an article frames it, so the points are looked for anew before each tap.
  struct Points {
    std::optional<Vec2> past;
    std::optional<Vec2> onIt;
  };
  const auto look = [&] {
    const Ref<platform::Camera> camera = platform::Camera::Main();
    const Rect world = timber->SpriteSceneObject()->GetComponentInChildren<platform::SpriteRenderer>()->Bounds();
    const Rect area = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                        Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
    Points points;
    // Steps 1 to 39 of 40 keep the points strictly inside the bounds, from 0.025 to 0.975 of each
    // side. With i = 10 and j = 20 the point lies a quarter of the way across and halfway along
    // the other side.
    for (int i = 1; i < 40; ++i) {
      for (int j = 1; j < 40; ++j) {
        const Vec2 point = area.Min() + area.Size() * Vec2(i / 40.0f, j / 40.0f);
        // Only points where both boxes overlap, the beaver's in front, and the timber has a
        // picture are of use. The beaver's figure then sorts them into two kinds, and a later
        // match replaces an earlier one.
        if (FrontBox(point) != beaver || !Boxed(*timber, point) || !PictureShows(*timber, point)) continue;
        (FigureShows(*beaver, point) ? points.onIt : points.past) = point;
      }
    }
    return points;
  };
  Points points = look();
  ASSERT_TRUE(points.past) << "the beaver's box does not reach past its figure over the timber";
  ASSERT_TRUE(points.onIt) << "the beaver's figure does not cover the timber";
  // The picture is taken only when the variable names a folder; the checks don't depend on it.
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "beaver_by_timber.png");
  Chosen chosen;
  game.TapAt(*points.past);
  game.Wait(0.5f);
  ASSERT_FALSE(chosen.sprites.empty()) << "the tap beside the beaver picked nothing";
  EXPECT_EQ(chosen.sprites.back(), timber->SpriteID()) << "the tap on the timber picked the beaver";
  game.Wait(1);
  points = look();
  ASSERT_TRUE(points.past && points.onIt);
  game.TapAt(*points.past);
  game.Wait(1);
  points = look();
  ASSERT_TRUE(points.onIt);
  // Emptied so that the last entry can only come from the tap on the beaver, not from the earlier
  // taps on the timber.
  chosen.sprites.clear();
  game.TapAt(*points.onIt);
  game.Wait(0.5f);
  ASSERT_FALSE(chosen.sprites.empty()) << "the tap on the beaver picked nothing";
  EXPECT_EQ(chosen.sprites.back(), beaver->SpriteID()) << "the tap on the beaver's figure picked the timber behind";
}

constexpr int kNet = 92301;  // a fishing net, whose card asks for the shears
constexpr int kSeedling = 20101;

// True only if the frontmost hit is a HUD mark that is drawn at this point. The empty check must
// come first, since front() needs at least one hit.
bool OnAMark(Vec2 screen) {
  const std::vector<platform::Hit> hits = platform::HitTestAll(screen);
  return !hits.empty() && !hits.front().isWidget && hits.front().node->Tag() == GAMEOBJECT_TAG_HUD &&
         platform::ShowsAt(hits.front(), screen);
}

Vec2 SeenAt(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

// The net's card stands over the cells behind the net. A seedling there can still be taken up: a drag that starts on
// the card, where the card shows, takes along the seedling that lies beneath.
TEST(MarksOverTheField, ADragThatStartsOnTheNetsCardTakesUpWhatLiesBeneath) {
  MapGame game;
  game.Put(kNet, {0, 0});
  const Ptr<BaseSprite> seedling = game.Put(kSeedling, {1, 1});
  game.Wait(2);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect world = seedling->SpriteSceneObject()->GetComponentInChildren<platform::SpriteRenderer>()->Bounds();
  const Rect area = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                      Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
  std::optional<Vec2> under;
  // Both loops stop at the first point found, as one is enough here.
  for (int i = 1; i < 20 && !under; ++i) {
    for (int j = 1; j < 20 && !under; ++j) {
      const Vec2 point = area.Min() + area.Size() * Vec2(i / 20.0f, j / 20.0f);
      if (OnAMark(point) && Boxed(*seedling, point) && PictureShows(*seedling, point)) under = point;
    }
  }
  ASSERT_TRUE(under) << "the card does not cover the seedling";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "card_over_seedling.png");
  const Cell away{-2, -1};
  game.DragAt(*under, SeenAt(away));
  game.Settle();
  EXPECT_EQ(game.TableIdAt(away), kSeedling) << "the drag from the card left the seedling under it";
  // The old cell is checked too, so a seedling that appeared at the new cell without leaving this
  // one would fail.
  EXPECT_EQ(game.TableIdAt({1, 1}), 0);
}

}  // namespace
}  // namespace fern
