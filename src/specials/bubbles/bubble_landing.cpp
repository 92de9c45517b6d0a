#include "specials/bubbles/bubble_landing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/parse.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"
#include "map/search/rings.h"
#include "platform/app/clock.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/sorting_layers.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// A bubble whose picture has no measures is drawn about this big, in the world's units.
constexpr float kPlainSize = 1.76f;
constexpr std::string_view kWidgetLayer = "HUDLayer";
constexpr std::string_view kBubbleLayer = "BubbleLayer";
constexpr std::string_view kEffectLayer = "EffectLayer";

int RingOf(Cell cell, Cell origin) { return std::max(std::abs(cell.x - origin.x), std::abs(cell.y - origin.y)); }

// The widgets over the world in the main camera's view, such as a plot's sign at the clouds' edge: a tap where one
// lies goes to it, not to a bubble under it. One as big as half the view is a backdrop.
std::vector<Rect> WidgetsInView() {
  std::vector<Rect> widgets;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return widgets;
  const Rect view = camera->View();
  for (const platform::Renderer* renderer : platform::Renderer::Within(view)) {
    if (renderer->SortingLayerName() != kWidgetLayer) continue;
    const Rect bounds = renderer->Bounds();
    if (bounds.width > view.width * 0.5f && bounds.height > view.height * 0.5f) continue;
    widgets.push_back(bounds);
  }
  return widgets;
}

// What is drawn over the bubbles in the main camera's view and hides them: the creatures, and what stands over the
// ground with them, as an article held by a finger. A figure is taken where it is drawn as its clip plays, not the
// room that its skeleton keeps to move in, which is four times its size each way and would hide half the view.
std::vector<Rect> FiguresInView() {
  std::vector<Rect> figures;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return figures;
  const Rect view = camera->View();
  const int bubbles = platform::SortingLayers::RankOf(platform::SortingLayers::IdOf(kBubbleLayer));
  const int effects = platform::SortingLayers::RankOf(platform::SortingLayers::IdOf(kEffectLayer));
  for (const platform::Renderer* renderer : platform::Renderer::Within(view)) {
    const int rank = platform::SortingLayers::RankOf(renderer->sortingLayerId);
    if (rank <= bubbles || rank >= effects) continue;
    const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer);
    if (skeleton && !skeleton->visible) continue;
    const Rect bounds = skeleton ? skeleton->DrawnBounds() : renderer->Bounds();
    if (bounds.width <= 0 || bounds.height <= 0 || !bounds.Overlaps(view)) continue;
    if (bounds.width > view.width * 0.5f && bounds.height > view.height * 0.5f) continue;
    figures.push_back(bounds);
  }
  return figures;
}

// How much of the one rectangle the other covers.
float OverlapArea(const Rect& one, const Rect& other) {
  const Vec2 low = glm::max(one.Min(), other.Min());
  const Vec2 high = glm::min(one.Max(), other.Max());
  return std::max(0.0f, high.x - low.x) * std::max(0.0f, high.y - low.y);
}

// A bubble that others cover this much of is lost under them, or hides them; bubbles on neighbouring cells cover less.
constexpr float kHidesIt = 0.5f;
// The clouds' pictures reach past the locked cells that they lie over by about a cell.
constexpr int kCloudReach = 1;

// The points where bubbles were delivered while no view of the map showed, in the frame that they were.
std::vector<Vec3>& Unseen() {
  static std::vector<Vec3> points;
  return points;
}
int& UnseenFrame() {
  static int frame = -1;
  return frame;
}

}  // namespace

std::vector<Rect> BubbleLanding::DrawnOnTheMap(int self) {
  std::vector<Rect> drawn;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return drawn;
  for (const Ptr<BubbleArticle>& bubble :
       sprites->GetSpritesWithType<BubbleArticle>(GameConstants::GAMEOBJECT_SPRITE_BUBBLE)) {
    const Ptr<BubbleSpriteData> record = bubble->BubbleData();
    if (!record || record->IsDroped || bubble->SpriteID() == self) continue;
    drawn.push_back(Drawn(record->ID, bubble->Position()));
  }
  return drawn;
}

std::vector<Rect> BubbleLanding::LandedOnThisVisit() {
  std::vector<Rect> drawn;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return drawn;
  for (const Ptr<BubbleArticle>& bubble :
       sprites->GetSpritesWithType<BubbleArticle>(GameConstants::GAMEOBJECT_SPRITE_BUBBLE)) {
    const Ptr<BubbleSpriteData> record = bubble->BubbleData();
    if (!record || record->IsDroped || !bubble->LandedOnThisVisit()) continue;
    drawn.push_back(Drawn(record->ID, bubble->Position()));
  }
  return drawn;
}

Rect BubbleLanding::Drawn(int bubbleId, Vec3 point) {
  Vec2 size(kPlainSize);
  Vec2 pivot(0.5f);
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(bubbleId, "StandbyImage"));
  if (const SpriteMountData* mount =
          DataCenter::spriteMountConfig ? DataCenter::spriteMountConfig->GetData(picture) : nullptr;
      mount && mount->spriteBoundsItem.width > 0 && mount->spriteBoundsItem.hight > 0) {
    const SpriteBoundsItem& bounds = mount->spriteBoundsItem;
    size = Vec2(static_cast<float>(bounds.width), static_cast<float>(bounds.hight)) * 0.01f;
    pivot = Vec2(bounds.pivotX, bounds.pivotY);
  }
  const Vec2 low = Vec2(point) - pivot * size;
  return Rect::FromCorners(low, low + size);
}

Vec3 BubbleLanding::Near(int bubbleId, Vec3 point, int self) {
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  if (!map) return point;
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
  const std::vector<Rect> bubbles = BubbleLanding::DrawnOnTheMap(self);
  const std::vector<Rect> widgets = WidgetsInView();
  const std::vector<Rect> figures = FiguresInView();
  const Cell origin = GlobalGrid::ConvertWorldToCell(point);
  const Vec3 offset = point - GlobalGrid::ConvertCellToWorld(origin);
  const auto at = [&](Cell cell) { return GlobalGrid::ConvertCellToWorld(cell) + offset; };
  const auto overlaps = [](const std::vector<Rect>& others, const Rect& drawn) {
    return std::ranges::any_of(others, [&](const Rect& other) { return other.Overlaps(drawn); });
  };
  // Free ground where the whole bubble shows; how much of it other bubbles hide is weighed apart.
  const auto open = [&](Cell cell) -> std::optional<Rect> {
    if (!map->IsInsideMapBound(cell) || !map->IsEmpty(cell)) return std::nullopt;
    const Rect drawn = Drawn(bubbleId, at(cell));
    if (sight && !sight->SeesDrawn(drawn)) return std::nullopt;
    return drawn;
  };
  const auto lands = [&](Cell cell) {
    const std::optional<Rect> drawn = open(cell);
    return drawn && !overlaps(bubbles, *drawn) && !overlaps(figures, *drawn) && !overlaps(widgets, *drawn);
  };
  if (lands(origin)) return point;

  int ringMax = map->GetMaxRingCount(origin);
  if (sight) {
    const RectInt reach = sight->Reach();
    const Cell low = reach.Min(), high = reach.Max() - 1;
    int farthest = 0;
    for (const Cell corner : {low, high, Cell(low.x, high.y), Cell(high.x, low.y)}) {
      farthest = std::max(farthest, RingOf(corner, origin));
    }
    ringMax = std::min(ringMax, farthest);
  }
  // A cell of ring r lies at least r times this far from the origin's.
  const Vec2 cellSize = GlobalGrid::CellSize();
  const float ringStep = std::min(cellSize.x, cellSize.y) / std::sqrt(2.0f);
  std::optional<Cell> best;
  float bestDistance = 0;
  for (const Cell cell : SquareRings(origin, ringMax)) {
    if (best && static_cast<float>(RingOf(cell, origin)) * ringStep > bestDistance) break;
    if (!lands(cell)) continue;
    const float distance = glm::length(Vec2(at(cell) - point));
    if (!best || distance < bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  if (best) return at(*best);

  // A view crowded with bubbles, creatures and signs has no such place. A bubble dropped on its point would then come
  // down over the one that stands there and hide it, or under it or a creature and be lost: it takes the free ground
  // in view where the least of it is hidden by other bubbles and creatures, over a sign rather than under a bubble,
  // and the nearest of those.
  struct Score {
    float hidden;
    bool underWidget;
    float distance;
    auto operator<=>(const Score&) const = default;
  };
  std::optional<std::pair<Score, Cell>> least;
  for (const Cell cell : SquareRings(origin, ringMax)) {
    const std::optional<Rect> drawn = open(cell);
    if (!drawn) continue;
    float hidden = 0;
    for (const Rect& other : bubbles) hidden += OverlapArea(*drawn, other);
    for (const Rect& figure : figures) hidden += OverlapArea(*drawn, figure);
    const Score score{hidden, overlaps(widgets, *drawn), glm::length(Vec2(at(cell) - point))};
    if (!least || score < least->first) least = {score, cell};
  }
  return least ? at(least->second) : point;
}

Vec3 BubbleLanding::Delivered(int bubbleId, Vec3 point) {
  if (PlaceSight::Current()) return Near(bubbleId, point);
  const Vec3 at = InReach(bubbleId, point);
  std::vector<Vec3>& unseen = Unseen();
  if (UnseenFrame() != platform::Clock::FrameCount()) unseen.clear();
  UnseenFrame() = platform::Clock::FrameCount();
  unseen.push_back(at);
  return at;
}

bool BubbleLanding::WaitsForSight(Vec3 point) {
  std::vector<Vec3>& unseen = Unseen();
  if (UnseenFrame() != platform::Clock::FrameCount()) unseen.clear();
  const auto found = std::ranges::find(unseen, point);
  if (found == unseen.end()) return false;
  unseen.erase(found);
  return true;
}

Vec3 BubbleLanding::InReach(int bubbleId, Vec3 point, int self) {
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  const Ptr<MapTransfer>& cells = GameServer::GetInstance().mapProxy;
  if (!map || !cells) return point;
  const Cell origin = GlobalGrid::ConvertWorldToCell(point);
  const Vec3 offset = point - GlobalGrid::ConvertCellToWorld(origin);
  const auto at = [&](Cell cell) { return GlobalGrid::ConvertCellToWorld(cell) + offset; };
  const auto clearOfTheClouds = [&](Cell cell) {
    if (!map->IsInsideMapBound(cell)) return false;
    for (int dy = -kCloudReach; dy <= kCloudReach; ++dy) {
      for (int dx = -kCloudReach; dx <= kCloudReach; ++dx) {
        if (cells->IsState(cell + Cell(dx, dy), CellState::Locked)) return false;
      }
    }
    return true;
  };
  const Rect drawn = Drawn(bubbleId, point);
  const float area = drawn.width * drawn.height;
  // The bubble itself is known by its sprite: one of its kind that came down on the same point is drawn just as it
  // would be, and is another.
  const std::vector<Rect> bubbles = BubbleLanding::DrawnOnTheMap(self);
  const auto hidden = [&](const Rect& where) {
    float covered = 0;
    for (const Rect& other : bubbles) covered += OverlapArea(where, other);
    return covered / std::max(area, 1e-6f);
  };
  if (clearOfTheClouds(origin) && hidden(drawn) < kHidesIt) return point;

  // The nearest free ground clear of the clouds where other bubbles do not hide it; failing that, the place clear of
  // the clouds where the least of it is hidden, free ground first, and the nearest of those.
  struct Score {
    float hidden;
    bool taken;
    int ring;
    auto operator<=>(const Score&) const = default;
  };
  std::optional<std::pair<Score, Cell>> least;
  for (const Cell cell : SquareRings(origin, map->GetMaxRingCount(origin))) {
    if (!clearOfTheClouds(cell)) continue;
    const Score score{hidden(Drawn(bubbleId, at(cell))), !map->IsEmpty(cell), RingOf(cell, origin)};
    if (score.hidden < kHidesIt && !score.taken) return at(cell);
    if (!least || score < least->first) least = {score, cell};
  }
  return least ? at(least->second) : point;
}

}  // namespace fern
