#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_type.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"

namespace fern {
namespace {

using namespace homestead;

// The order in which the nearest free place is looked for round a cell, before the rings further out.
constexpr Cell kInner[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// What a node's pictures cover on the screen, in pixels from the bottom left.
std::optional<Rect> OnScreen(const platform::Node& node) {
  std::optional<Rect> area;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  for (const auto& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    const Rect world = renderer->Bounds();
    const Rect screen = Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                          Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
    area = area ? Union(*area, screen) : screen;
  }
  return area;
}

// The clouds over the locked cells as they are drawn: each picture is about as round as its box.
std::vector<Rect> CloudsOnScreen() {
  std::vector<Rect> clouds;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  for (const platform::Renderer* renderer : platform::Renderer::Within(camera->View())) {
    const std::string& layer = renderer->SortingLayerName();
    if (layer != "LockCloudLayer" && layer != "PreviewCloudLayer") continue;
    const Rect world = renderer->Bounds();
    clouds.push_back(Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                                       Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0)))));
  }
  return clouds;
}

bool InOval(Vec2 point, const Rect& box) {
  const Vec2 radius = Vec2(box.width, box.height) / 2.0f;
  const Vec2 off = (point - box.Min() - radius) / radius;
  return off.x * off.x + off.y * off.y < 1;
}

bool UnderAWidget(Vec2 point) {
  return std::ranges::any_of(platform::HitTestAll(point), [](const platform::Hit& hit) { return hit.isWidget; });
}

// What keeps the player from seeing all of an article, or from tapping it: nothing when it shows whole.
std::optional<std::string> Hidden(const Rect& area) {
  const Vec2 screen = platform::Screen::Size();
  if (area.x < 0 || area.y < 0 || area.Max().x > screen.x || area.Max().y > screen.y) {
    return Format("off the screen, at {0},{1} to {2},{3}", area.x, area.y, area.Max().x, area.Max().y);
  }
  // The pictures leave a little room round what they show.
  const std::vector<Rect> clouds = CloudsOnScreen();
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      const Vec2 point =
          area.Min() + Vec2(area.width, area.height) * Vec2(0.1f + 0.8f * (i - 1) / 4, 0.1f + 0.8f * (j - 1) / 4);
      if (UnderAWidget(point)) return Format("under a button at {0},{1}", point.x, point.y);
      for (const Rect& cloud : clouds) {
        if (InOval(point, cloud)) return Format("under a cloud at {0},{1}", point.x, point.y);
      }
    }
  }
  return std::nullopt;
}

Vec2 ScreenPointOf(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

bool FreeGround(Cell cell) {
  return GameServer::GetInstance().mapProxy->IsState(cell, CellState::Normal) && TableIdAt(cell) == 0;
}

bool BesideTheClouds(Cell cell) {
  for (const Cell step : kInner) {
    if (GameServer::GetInstance().mapProxy->IsState(cell + step, CellState::Locked)) return true;
  }
  return false;
}

// Whether the mark of a ripe patch seen at `point` would stand under a widget: it stands above the patch.
bool MarkUnderAWidget(Vec2 point) {
  for (const float dx : {-70.f, 0.f, 70.f}) {
    for (const float dy : {60.f, 120.f, 180.f}) {
      if (UnderAWidget(point + Vec2(dx, dy))) return true;
    }
  }
  return false;
}

// Free ground well in the player's sight, where wheat can grow and its mark be tapped, whose nearest free neighbour
// is a place where a bale would be hard to see: beside the clouds, or under the buttons.
std::optional<Cell> HardPlace(bool byTheClouds, const std::unordered_set<Cell>& taken) {
  const Vec2 screen = platform::Screen::Size();
  for (int y = 12; y >= -12; --y) {
    for (int x = -12; x <= 12; ++x) {
      const Cell cell(x, y);
      const Vec2 point = ScreenPointOf(cell);
      const bool nearOneTaken = std::ranges::any_of(
          taken, [&](Cell other) { return std::max(std::abs(other.x - cell.x), std::abs(other.y - cell.y)) < 3; });
      if (nearOneTaken || !FreeGround(cell) || point.x < 80 || point.y < 80 || point.x > screen.x - 80 ||
          point.y > screen.y - 80 || UnderAWidget(point) || MarkUnderAWidget(point))
        continue;
      const Cell* next = std::ranges::find_if(kInner, [&](Cell step) { return FreeGround(cell + step); });
      if (next == std::end(kInner)) continue;
      const Cell landing = cell + *next;
      if (byTheClouds ? BesideTheClouds(landing) : UnderAWidget(ScreenPointOf(landing))) return cell;
    }
  }
  return std::nullopt;
}

struct Chosen : Object {
  std::vector<int> sprites;
  Subscriptions subscriptions;
  Chosen() {
    subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS,
                      {this, [this](Ptr<BaseSprite> sprite) { sprites.push_back(sprite->SpriteID()); }});
  }
};

std::vector<Ptr<NormalArticle>> Bales() {
  return GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kStrawBale);
}

// On a narrow and on a wide screen, wheat is reaped by a tap on its mark where its nearest free ground lies beside
// the clouds, whose pictures reach well over the island's edge, and where it lies under the buttons at the top
// left. Each bale comes down where the player sees all of it, under no cloud and no button, and a tap where it
// shows picks it up.
void ReapWhereBalesAreHardToSee(int width) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
  game.Start();
  game.Wait(3);
  // The first view keeps the island's ground out from under the buttons; the player pans it under them, from a free
  // cell near the middle of the screen: on a narrow screen up to the buttons at the top left, whose panels take more
  // of it there, though drawn smaller; on a wide one, where that pan brings the basket, the hatchling and the pine
  // under the top left rather than free ground, to the buttons down the right.
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  const bool narrow = width * 3 <= platform::Screen::kHeight * 4;
  for (int ring = 0; ring < 8; ++ring) {
    const Vec2 from = middle + Vec2(40.0f * static_cast<float>(ring), 0);
    if (!FreeGround(MapTransfer::ConvertScreenToCell(from))) continue;
    game.DragAt(from, from + (narrow ? Vec2(-312, 312) : Vec2(300, 0)));
    game.Wait(2);
    break;
  }
  Chosen chosen;
  std::unordered_set<Cell> used;
  int reaped = 0;
  int underTheButtons = 0;
  for (int tries = 0; tries < 12 && reaped < 4; ++tries) {
    const bool byTheClouds = tries % 2 == 0;
    const std::optional<Cell> wheat = HardPlace(byTheClouds, used);
    if (!wheat) continue;
    used.insert(*wheat);
    const std::string where =
        Format("wheat at {0} {1}, {2} wide", *wheat, byTheClouds ? "by the clouds" : "under the buttons", width);
    std::set<int> before;
    for (const Ptr<NormalArticle>& bale : Bales()) before.insert(bale->SpriteID());
    game.Put(kWheat, *wheat);
    game.Wait(1);
    ASSERT_TRUE(WidgetShowing(*wheat, HUDType::IconMark_Heroic)) << where;
    // A player reaps only wheat whose mark they can tap.
    if (UnderAWidget(*WidgetPoint(*wheat, HUDType::IconMark_Heroic))) continue;
    TapWidget(game, *wheat, HUDType::IconMark_Heroic, "");
    game.Wait(2);
    Ptr<NormalArticle> bale;
    for (const Ptr<NormalArticle>& article : Bales()) {
      if (!before.contains(article->SpriteID())) bale = article;
    }
    ASSERT_TRUE(bale) << where << ": no bale";
    ++reaped;
    underTheButtons += byTheClouds ? 0 : 1;
    const std::optional<Rect> area = OnScreen(*bale->SpriteSceneObject());
    ASSERT_TRUE(area) << where;
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("drop_in_sight_{0}_{1}.png", width, reaped));
    }
    const std::optional<std::string> hidden = Hidden(*area);
    EXPECT_FALSE(hidden) << where << ": the bale at " << Format("{0}", bale->Coordinate()) << " is "
                         << hidden.value_or("");
    if (hidden) continue;
    game.TapAt(area->Min() + Vec2(area->width, area->height) / 2.0f);
    game.Wait(0.5f);
    ASSERT_FALSE(chosen.sprites.empty()) << where << ": the tap picked nothing";
    EXPECT_EQ(chosen.sprites.back(), bale->SpriteID()) << where << ": the tap picked something else";
  }
  EXPECT_GE(reaped, 3) << "too few hard places were found";
  // On a wide screen the island's first view keeps clear of the buttons at the top left.
  if (width * 3 <= platform::Screen::kHeight * 4) {
    EXPECT_GE(underTheButtons, 1) << "no place was found where the buttons lie over the nearest free ground";
  }
}

TEST(DropsInSight, BalesLandWhereThePlayerSeesAndTapsThemOnANarrowScreen) { ReapWhereBalesAreHardToSee(1440); }
TEST(DropsInSight, BalesLandWhereThePlayerSeesAndTapsThemOnAWideScreen) { ReapWhereBalesAreHardToSee(1920); }

bool TouchesTheClouds(Cell cell) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (GameServer::GetInstance().mapProxy->IsState(cell + Cell(dx, dy), CellState::Locked)) return true;
    }
  }
  return false;
}

// Once the meadow is full but for its edges, whose cells lie half under the clouds of the shores round it, the basket's
// drops no longer go there, where no pan ever brings them out: they go to the open front shore, out of sight until
// the player pans to it, and clear of the clouds.
TEST(DropsInSight, OnAFullMeadowDropsGoWhereAPanFindsThemNotUnderTheClouds) {
  constexpr Cell kBasket{-4, 2};
  Playtest game({.offline = true});
  game.Start();
  game.Wait(3);
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(3);
  IslandPlayer player(game);
  player.PutAwayPopups();
  game.Wait(3);
  for (int y = -5; y <= 4; ++y) {
    for (int x = -5; x <= 4; ++x) {
      if (FreeGround({x, y}) && !TouchesTheClouds({x, y})) game.Put(kStrawBale, {x, y});
    }
  }
  game.Wait(1);
  for (int tap = 0; tap < 4; ++tap) {
    std::set<int> before;
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      before.insert(sprite->SpriteID());
    }
    player.PutAwayPopups();
    game.Tap(kBasket);
    game.Wait(1.5f);
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
      if (before.contains(sprite->SpriteID()) || !article) continue;
      EXPECT_FALSE(TouchesTheClouds(article->Coordinate()))
          << Format("tap {0}: {1} at {2}, under the clouds", tap + 1, article->TableID(), article->Coordinate());
    }
  }
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

float Overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 high = glm::min(a.Max(), b.Max());
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

// Wheat reaped beside an old pine, with the pine on each side of it in turn: the nearest free ground is often the cell
// behind the pine, where the pine's crown, drawn in front, hid most of the bale, as goods were found behind the pine
// and on the chicks on a full island. The bale comes down close by where the pine hides little of it and it hides
// little of the pine, and the player sees it whole.
TEST(DropsInSight, ABaleComesDownClearOfThePineBesideItsWheat) {
  constexpr Cell kWheatAt{0, 0};
  constexpr Cell kSides[] = {{0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
  // Each run notes here whether its bale passed over the nearest free ground, so that the cases are known to test it.
  const std::filesystem::path passedOver = platform::Files::MakeTemporaryFolder() / "passed_over";
  for (const Cell side : kSides)
    InAnotherRun([&] {
      SCOPED_TRACE(Format("the pine at {0}", side));
      MapGame game;
      platform::Screen::SetWindowSize(1280, 720);
      game.Wait(1);
      IslandPlayer player(game);
      player.PutAwayPopups();
      const Ptr<BaseSprite> pine = game.Put(kPine, kWheatAt + side);
      game.Put(kWheat, kWheatAt);
      game.Wait(1);
      ASSERT_TRUE(WidgetShowing(kWheatAt, HUDType::IconMark_Heroic));
      TapWidget(game, kWheatAt, HUDType::IconMark_Heroic, "");
      game.Wait(2);
      const std::vector<Ptr<NormalArticle>> bales = Bales();
      ASSERT_EQ(bales.size(), 1u);
      const Ptr<NormalArticle>& bale = bales.front();
      const Cell at = bale->Coordinate();
      // The nearest free ground, in the order that the search walks it.
      const Cell* nearest =
          std::ranges::find_if(kInner, [&](Cell step) { return FreeGround(kWheatAt + step) || kWheatAt + step == at; });
      if (nearest != std::end(kInner) && kWheatAt + *nearest != at) platform::Files::Write(passedOver, "yes");
      const std::optional<Rect> drawn = OnScreen(*bale->SpriteSceneObject());
      const std::optional<Rect> tree = OnScreen(*pine->SpriteSceneObject());
      ASSERT_TRUE(drawn && tree);
      const float overlap = Overlap(*drawn, *tree);
      const bool pineInFront =
          GlobalGrid::ConvertCellToWorld(pine->Coordinate()).y < GlobalGrid::ConvertCellToWorld(at).y;
      EXPECT_LE(overlap, (pineInFront ? 0.25f : 0.5f) * drawn->width * drawn->height)
          << "the bale at " << Format("{0}", at) << (pineInFront ? " behind the pine" : " over the pine");
      EXPECT_LE(std::max(std::abs(at.x - kWheatAt.x), std::abs(at.y - kWheatAt.y)), 2) << "far from its wheat";
      EXPECT_EQ(Hidden(*drawn), std::nullopt);
      if (const char* shots = std::getenv("FERN_SHOTS"))
        game.Shot(std::filesystem::path(shots) / Format("bale_by_pine_{0}_{1}.png", side.x, side.y));
      game.Quit();
    });
  EXPECT_TRUE(std::filesystem::exists(passedOver)) << "no bale had to pass over the nearest free ground";
}

// A hatchling stands beside the garden basket, on each side of it in turn, and the basket is tapped until its drops
// fill the ground round it. None comes down on the cell behind the hatchling, where its picture, drawn in front, stood
// over most of an acorn as if the acorn sat on its head; nor over the hatchling.
TEST(DropsInSight, TheBasketsDropsComeDownClearOfAHatchlingBesideIt) {
  constexpr int kBasket = 30101;
  constexpr int kHatchling = 21005;
  constexpr Cell kSides[] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
  for (const Cell side : kSides)
    InAnotherRun([&] {
      SCOPED_TRACE(Format("the hatchling at {0}", side));
      MapGame game;
      platform::Screen::SetWindowSize(1280, 720);
      game.Wait(1);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Put(kBasket, {0, 0});
      const Ptr<BaseSprite> hatchling = game.Put(kHatchling, side);
      game.Wait(4);
      const std::optional<Rect> chick = OnScreen(*hatchling->SpriteSceneObject());
      ASSERT_TRUE(chick);
      std::set<int> before;
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
        before.insert(sprite->SpriteID());
      }
      for (int tap = 0; tap < 8; ++tap) {
        player.PutAwayPopups();
        game.Tap(Cell(0, 0));
        game.Wait(1.5f);
      }
      int dropped = 0;
      for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
        if (before.contains(article->SpriteID())) continue;
        ++dropped;
        const Cell at = article->Coordinate();
        const std::optional<Rect> drawn = OnScreen(*article->SpriteSceneObject());
        ASSERT_TRUE(drawn);
        const bool chickInFront =
            GlobalGrid::ConvertCellToWorld(hatchling->Coordinate()).y < GlobalGrid::ConvertCellToWorld(at).y;
        EXPECT_LE(Overlap(*drawn, *chick), (chickInFront ? 0.25f : 0.5f) * drawn->width * drawn->height)
            << Format("{0} at {1}", article->TableID(), at) << (chickInFront ? " behind the hatchling" : " over it");
      }
      EXPECT_GE(dropped, 6);
      if (const char* shots = std::getenv("FERN_SHOTS"))
        game.Shot(std::filesystem::path(shots) / Format("basket_by_hatchling_{0}_{1}.png", side.x, side.y));
      game.Quit();
    });
}

// A customer let out of its bubble on the cell in front of an old pine stood there, and it and its wish hid the pine
// that the felling task's hint pointed at. It stands close by, clear of the pine, and the pine shows.
TEST(DropsInSight, ACustomerLetInInFrontOfThePineStandsClearOfIt) {
  constexpr int kBear = 116002;
  constexpr Cell kPineAt{0, 0};
  MapGame game;
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  IslandPlayer player(game);
  player.PutAwayPopups();
  const Ptr<BaseSprite> pine = game.Put(kPine, kPineAt);
  game.Wait(1);
  // The cell straight in front of the pine on the screen, where the bubble was tapped.
  Cell front = kPineAt;
  for (const Cell step : kInner) {
    const Vec3 there = GlobalGrid::ConvertCellToWorld(kPineAt + step);
    const Vec3 best = GlobalGrid::ConvertCellToWorld(front);
    if (there.y < best.y - 0.01f || (std::abs(there.y - best.y) < 0.01f && std::abs(there.x) < std::abs(best.x)))
      front = kPineAt + step;
  }
  ASSERT_TRUE(FreeGround(front));
  DropEntityData drop(pine->SpriteID(), GameConstants::SPRITE_SOURCE_BUBBLE, front, -1, -1);
  drop.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, kBear, 1);
  drop.dropPlaceType = DropPlaceType::STANDARD;
  Notify(MSG_DROP_ITEM_EVENT, drop);
  game.Wait(3);
  const std::vector<Ptr<NormalArticle>> bears = GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kBear);
  ASSERT_EQ(bears.size(), 1u);
  const Cell at = bears.front()->Coordinate();
  EXPECT_NE(at, front) << "the bear stands in front of the pine";
  // A tap on the pine's crown and on its trunk reaches the pine, not the bear nor the wish over it.
  const std::optional<Rect> tree = OnScreen(*pine->SpriteSceneObject());
  ASSERT_TRUE(tree);
  for (const float up : {0.3f, 0.5f, 0.7f}) {
    const Vec2 point(tree->Center().x, tree->y + tree->height * up);
    const std::vector<platform::Hit> hits = platform::HitTestAll(point);
    ASSERT_FALSE(hits.empty());
    EXPECT_FALSE(hits.front().isWidget) << Format("the bear at {0}: the pine under {1}", at, hits.front().node->Path());
    bool onThePine = false;
    for (Ref<platform::Node> node = hits.front().node; node; node = node->Parent()) {
      onThePine = onThePine || node == pine->SpriteSceneObject();
    }
    EXPECT_TRUE(onThePine) << Format("the bear at {0}: the pine under {1}", at, hits.front().node->Path());
  }
  EXPECT_LE(std::max(std::abs(at.x - front.x), std::abs(at.y - front.y)), 3) << "far from its bubble";
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "bear_by_pine.png");
  game.Quit();
}

// A bubble floats in front of the nearest free ground of wheat, its middle not over it but its round picture over a
// good part of what would stand there: the bale came down half under the bubble. It comes down close by, clear of it.
TEST(DropsInSight, ABaleComesDownClearOfABubbleBesideItsWheat) {
  constexpr Cell kWheatAt{0, 0};
  constexpr Cell kNearest{0, 1};  // the first free cell round the wheat that the search walks
  MapGame game;
  platform::Screen::SetWindowSize(1280, 720);
  game.Wait(1);
  IslandPlayer player(game);
  player.PutAwayPopups();
  // Three quarters of the way from the nearest free cell to its neighbour on the left.
  const Vec3 low = glm::mix(GlobalGrid::ConvertCellToWorld(kNearest), GlobalGrid::ConvertCellToWorld({-1, 1}), 0.75f);
  const BubbleItem sprig{
      .tableId = 20101, .count = 1, .itemType = GameConstants::GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
  Notify(MSG_DROP_BUBBLE_ITEM, 10, std::vector<BubbleItem>{sprig}, low);
  game.Put(kWheat, kWheatAt);
  game.Wait(1);
  const std::vector<Ptr<BaseSprite>> bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(10);
  ASSERT_EQ(bubbles.size(), 1u);
  const Rect bubble = *OnScreen(*bubbles.front()->SpriteSceneObject());
  ASSERT_TRUE(FreeGround(kNearest));
  TapWidget(game, kWheatAt, HUDType::IconMark_Heroic, "");
  game.Wait(2);
  const std::vector<Ptr<NormalArticle>> bales = Bales();
  ASSERT_EQ(bales.size(), 1u);
  const Rect drawn = *OnScreen(*bales.front()->SpriteSceneObject());
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "bale_by_bubble.png");
  // The share of the bale's picture that lies within the bubble's round picture.
  int under = 0;
  constexpr int kPoints = 10;
  for (int i = 0; i < kPoints; ++i) {
    for (int j = 0; j < kPoints; ++j) {
      under += InOval(drawn.Min() + Vec2(drawn.width, drawn.height) * (Vec2(i, j) + 0.5f) / float(kPoints), bubble);
    }
  }
  EXPECT_LE(under, kPoints * kPoints / 5)
      << "the bale at " << Format("{0}", bales.front()->Coordinate()) << " lies under the bubble";
  const Cell at = bales.front()->Coordinate();
  EXPECT_LE(std::max(std::abs(at.x - kWheatAt.x), std::abs(at.y - kWheatAt.y)), 2) << "far from its wheat";
}

constexpr int kTwig = 20301;

std::vector<Ptr<NormalArticle>> Twigs() {
  return GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kTwig);
}

// Where a cloud's picture lies over a picture on the screen, if it does.
std::optional<Vec2> UnderACloud(const Rect& area) {
  const std::vector<Rect> clouds = CloudsOnScreen();
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) {
      const Vec2 point =
          area.Min() + Vec2(area.width, area.height) * Vec2(0.1f + 0.8f * (i - 1) / 4, 0.1f + 0.8f * (j - 1) / 4);
      for (const Rect& cloud : clouds) {
        if (InOval(point, cloud)) return point;
      }
    }
  }
  return std::nullopt;
}

// On a 4:3 screen a twig is dropped onto a lone twig on free ground at the clouds' edge, all round the island. The
// lone twig is pushed aside to free ground nearby that no cloud reaches over, where the player can find it and pick it
// up; before, it went to the next free cell in the search's order, which was often further under the clouds.
TEST(PushedAside, ATwigPushedOffItsCellAtTheCloudsEdgeStaysOutFromUnderThem) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(1024, 768);
  game.Start();
  game.Wait(3);
  IslandPlayer player(game);
  player.PutAwayPopups();
  std::unordered_set<Cell> used;
  const Vec2 screen = platform::Screen::Size();
  int pushed = 0;
  for (int y = 12; y >= -12; --y) {
    for (int x = -12; x <= 12; ++x) {
      const Cell onto(x, y);
      const Vec2 point = ScreenPointOf(onto);
      if (!FreeGround(onto) || !BesideTheClouds(onto) || point.x < 80 || point.y < 80 || point.x > screen.x - 80 ||
          point.y > screen.y - 80 || UnderAWidget(point))
        continue;
      if (std::ranges::any_of(used, [&](Cell o) { return std::max(std::abs(o.x - x), std::abs(o.y - y)) < 4; }))
        continue;
      used.insert(onto);
      const Cell from = FreeRowStart(1);
      const Ptr<BaseSprite> lone = game.Put(kTwig, onto);
      game.Put(kTwig, from);
      game.Wait(4);
      game.Drag(from, onto);
      game.Wait(2);
      const std::string where = Format("a twig dropped on one at {0}", onto);
      ASSERT_EQ(Twigs().size(), 2u) << where << ": a twig was lost";
      ASSERT_NE(TableIdAt(onto), 0) << where;
      const Cell at = lone.As<NormalArticle>()->Coordinate();
      const std::optional<Rect> area = OnScreen(*lone->SpriteSceneObject());
      for (const Ptr<NormalArticle>& twig : Twigs()) twig->Dying();
      // A drop that the camera's pan keeps from the lone twig's cell pushes nothing.
      if (at == onto) {
        game.Wait(1);
        continue;
      }
      ++pushed;
      if (const char* shots = std::getenv("FERN_SHOTS")) {
        game.Shot(std::filesystem::path(shots) / Format("pushed_aside_{0}_{1}.png", x, y));
      }
      ASSERT_TRUE(area) << where;
      const std::optional<Vec2> cloud = UnderACloud(*area);
      EXPECT_FALSE(cloud) << where << ": it was pushed to " << Format("{0}", at) << ", under a cloud at "
                          << Format("{0},{1}", cloud.value_or(Vec2()).x, cloud.value_or(Vec2()).y);
      EXPECT_LE(std::max(std::abs(at.x - x), std::abs(at.y - y)), 5) << where << ": pushed far away";
      game.Wait(1);
    }
  }
  EXPECT_GE(pushed, 3) << "too few twigs were pushed at the clouds' edge";
}

}  // namespace
}  // namespace fern
