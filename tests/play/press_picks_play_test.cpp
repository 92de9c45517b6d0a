#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "progression/views/ui_level_view.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

struct Chosen : Object {
  std::vector<int> sprites;
  Subscriptions subscriptions;
  Chosen() {
    subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS,
                      {this, [this](Ptr<BaseSprite> sprite) { sprites.push_back(sprite->SpriteID()); }});
  }
};

// Where an article's picture lies on the screen, in pixels from the bottom left.
std::optional<Rect> PictureOnScreen(const NormalArticle& article) {
  const Ref<platform::Node> node = article.SpriteSceneObject();
  const Ref<platform::SpriteRenderer> picture =
      node ? node->GetComponentInChildren<platform::SpriteRenderer>() : nullptr;
  if (!picture) return std::nullopt;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect world = picture->Bounds();
  return Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                           Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
}

// On a small screen each sprig, seedling and daisy of Daisy Dell is picked by a tap on the middle of its picture and on
// its foot, where its leaves meet the ground, though neighbours' touch boxes reach over it.
TEST(PressPicks, EveryPieceOfDaisyDellIsPickedWhereItsPictureShows) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(1024, 640);
  game.Start();
  game.Wait(3);
  EnterDaisyDell(game);
  Chosen chosen;
  int looked = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (!article->CanDrag() || article->HasFunction(ARTICLE_FUNCTION_SPINE_ORDER)) continue;
    const std::optional<Rect> area = PictureOnScreen(*article);
    ASSERT_TRUE(area);
    const Vec2 middle = area->Center();
    const Vec2 foot(area->Center().x, area->y + area->height * 0.25f);
    for (const Vec2 point : {middle, foot}) {
      const std::string where = Format("#{4} {0} at {1} pressed at {2},{3}", article->TableID(), article->Coordinate(),
                                       point.x, point.y, looked);
      chosen.sprites.clear();
      game.TapAt(point);
      game.Wait(0.5f);
      ASSERT_FALSE(chosen.sprites.empty()) << where << ": the tap picked nothing";
      EXPECT_EQ(chosen.sprites.back(), article->SpriteID()) << where << ": the tap picked something else";
      // A second tap on what is held lets it go.
      game.TapAt(point);
      game.Wait(0.5f);
      ++looked;
    }
  }
  EXPECT_GE(looked, 2 * 8);
}

constexpr int kBasket = 30101;  // a source whose picture leaves its box's top corners bare
constexpr int kSprig = 20102;

const platform::SpriteRenderer* PictureOf(const BaseSprite& sprite) {
  const Ref<platform::Node> node = sprite.SpriteSceneObject();
  const Ref<platform::SpriteRenderer> picture =
      node ? node->GetComponentInChildren<platform::SpriteRenderer>() : nullptr;
  return picture.Get();
}

bool Shows(const BaseSprite& sprite, Vec2 screen) {
  const platform::SpriteRenderer* picture = PictureOf(sprite);
  return picture && picture->ShowsAt(Vec2(platform::Camera::Main()->ScreenToWorldPoint(Vec3(screen, 0))));
}

// Sprigs stand round a garden basket, their leaves reaching into the bare corners of its touch box. A press where the
// basket's box is frontmost but a sprig's leaf shows through its bare corner picks the sprig the player sees, and a
// press on the basket's own picture still picks the basket.
TEST(PressPicks, APressThroughASourcesBareCornerPicksTheArticleSeenThere) {
  MapGame game;
  const Ptr<BaseSprite> basket = game.Put(kBasket, {0, 0});
  std::vector<Ptr<BaseSprite>> sprigs;
  for (const Cell cell : {Cell(1, 0), Cell(0, 1), Cell(1, 1), Cell(-1, 1), Cell(1, -1)}) {
    sprigs.push_back(game.Put(kSprig, cell));
  }
  // Past the seconds in which new articles are drawn in front.
  game.Wait(4);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect world = PictureOf(*basket)->Bounds();
  const Rect area = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                      Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
  Ptr<BaseSprite> seen;
  std::optional<Vec2> through;
  std::optional<Vec2> onTheBasket;
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  for (int i = 1; i < 40 && !(through && onTheBasket); ++i) {
    for (int j = 1; j < 40 && !(through && onTheBasket); ++j) {
      const Vec2 point = area.Min() + area.Size() * Vec2(i / 40.0f, j / 40.0f);
      const std::vector<platform::Hit> hits = platform::HitTestAll(point);
      if (hits.empty() || hits.front().isWidget || sprites.GetSprite(hits.front().node) != basket) continue;
      if (Shows(*basket, point)) {
        if (!onTheBasket) onTheBasket = point;
        continue;
      }
      for (const Ptr<BaseSprite>& sprig : sprigs) {
        const bool hit =
            std::ranges::any_of(hits, [&](const platform::Hit& h) { return sprites.GetSprite(h.node) == sprig; });
        if (!through && hit && Shows(*sprig, point)) {
          through = point;
          seen = sprig;
        }
      }
    }
  }
  ASSERT_TRUE(through) << "no sprig's leaf shows through the basket's box";
  ASSERT_TRUE(onTheBasket);
  Chosen chosen;
  game.TapAt(*through);
  game.Wait(0.5f);
  ASSERT_FALSE(chosen.sprites.empty()) << "the press picked nothing";
  EXPECT_EQ(chosen.sprites.back(), seen->SpriteID()) << "the press picked the basket behind the leaf";
  game.TapAt(*through);
  game.Wait(0.5f);
  chosen.sprites.clear();
  game.TapAt(*onTheBasket);
  game.Wait(0.5f);
  ASSERT_FALSE(chosen.sprites.empty()) << "the press on the basket picked nothing";
  EXPECT_EQ(chosen.sprites.back(), basket->SpriteID());
}

// Whether the sprite's touch box holds a point of the screen.
bool Boxed(const BaseSprite& sprite, Vec2 point) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  return std::ranges::any_of(platform::HitTestAll(point), [&](const platform::Hit& hit) {
    return !hit.isWidget && sprites.GetSprite(hit.node).Get() == &sprite;
  });
}

// What is drawn in front at a point of the screen: the frontmost of the sprites whose pictures show there.
Ptr<BaseSprite> DrawnInFront(Vec2 point) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  for (const platform::Hit& hit : platform::HitTestAll(point)) {
    const Ptr<BaseSprite> sprite = hit.isWidget ? nullptr : sprites.GetSprite(hit.node);
    if (sprite && Shows(*sprite, point)) return sprite;
  }
  return nullptr;
}

// An article that comes down on the cell behind a taller one is drawn in front of it while it is new, where the two
// pictures overlap, and a press there takes it; a few seconds after it has landed it stands behind its neighbour again.
TEST(NewDropsInSight, AnArticleNewBehindATallerOneIsDrawnInFrontUntilItHasStoodAWhile) {
  MapGame game;
  const Ptr<BaseSprite> basket = game.Put(kBasket, {0, 0});
  game.Wait(4);
  const Ptr<BaseSprite> sprig = game.Put(kSprig, {0, 1});
  game.Wait(0.5f);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect world = PictureOf(*sprig)->Bounds();
  const Rect area = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                      Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
  std::optional<Vec2> both;
  for (int i = 1; i < 40 && !both; ++i) {
    for (int j = 1; j < 40 && !both; ++j) {
      const Vec2 point = area.Min() + area.Size() * Vec2(i / 40.0f, j / 40.0f);
      if (Shows(*basket, point) && Shows(*sprig, point) && Boxed(*basket, point) && Boxed(*sprig, point)) both = point;
    }
  }
  ASSERT_TRUE(both) << "the basket's picture does not reach over the sprig behind it";
  EXPECT_EQ(DrawnInFront(*both), sprig) << "the new sprig is hidden behind the basket";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "new_drop_in_front.png");
  Chosen chosen;
  game.TapAt(*both);
  game.Wait(0.5f);
  ASSERT_FALSE(chosen.sprites.empty());
  EXPECT_EQ(chosen.sprites.back(), sprig->SpriteID()) << "a press where the new sprig shows took something else";
  game.TapAt(*both);
  game.Wait(4);
  EXPECT_EQ(DrawnInFront(*both), basket) << "the sprig stays in front of the basket long after it landed";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "new_drop_settled.png");
}

constexpr int kMarketBags = 30301;
constexpr int kGrain = 20601;  // a stalk and a few loose grains, with gaps between them

// A grain comes down behind the Market Bags and is drawn over them while it is new. A drag that starts on the grain's
// figure, in a gap between its stalk and its kernels where the bags show through, takes up the grain, not the bags.
TEST(PressPicks, ADragOnAGrainDrawnOverTheBagsTakesTheGrain) {
  MapGame game;
  const Ptr<BaseSprite> bags = game.Put(kMarketBags, {0, 0});
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // On the cell behind the bags, up beside them, the new grain is drawn over their side.
  game.Tap(Cell(1, 1));  // the view comes round to the bare cell, clear of the buttons
  const Ptr<BaseSprite> grain = game.Put(kGrain, {1, 1});
  game.Wait(0.5f);
  const Rect world = PictureOf(*grain)->Bounds();
  const Rect area = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                      Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
  const float step = area.width / 40.0f;
  // Between two parts of the grain along a row: the grain shows a little to each side.
  const auto between = [&](Vec2 point) {
    bool left = false;
    bool right = false;
    for (int k = 1; k <= 4; ++k) {
      left = left || Shows(*grain, point - Vec2(k * step, 0));
      right = right || Shows(*grain, point + Vec2(k * step, 0));
    }
    return left && right;
  };
  std::optional<Vec2> gap;
  for (int i = 1; i < 40 && !gap; ++i) {
    for (int j = 1; j < 40 && !gap; ++j) {
      const Vec2 point = area.Min() + area.Size() * Vec2(i / 40.0f, j / 40.0f);
      const std::vector<platform::Hit> hits = platform::HitTestAll(point);
      if (hits.empty() || hits.front().isWidget || sprites.GetSprite(hits.front().node) != grain) continue;
      if (Shows(*grain, point) || !Shows(*bags, point) || !Boxed(*bags, point)) continue;
      if (between(point)) gap = point;
    }
  }
  ASSERT_TRUE(gap) << "the bags do not show through a gap in the grain drawn over them";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "grain_over_bags.png");
  const Cell grainAt = grain->Coordinate();
  Chosen chosen;
  const Vec2 to(camera->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(Cell(-3, -3))));
  game.DragAt(*gap, to);
  game.Wait(1);
  EXPECT_EQ(chosen.sprites, std::vector<int>{grain->SpriteID()}) << "the drag on the grain took up something else";
  EXPECT_EQ(bags->Coordinate(), Cell(0, 0)) << "the bags were dragged away";
  EXPECT_NE(grain->Coordinate(), grainAt) << "the grain stayed where it was";
}

}  // namespace
}  // namespace fern
