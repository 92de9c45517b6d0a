#include "specials/bubbles/bubble_landing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/parse.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_sight.h"
#include "map/search/rings.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// A bubble whose picture has no measures is drawn about this big, in the world's units.
constexpr float kPlainSize = 1.76f;
constexpr std::string_view kWidgetLayer = "HUDLayer";

int RingOf(Cell cell, Cell origin) { return std::max(std::abs(cell.x - origin.x), std::abs(cell.y - origin.y)); }

// What the other bubbles on the map cover; a popped one is on its way out.
std::vector<Rect> OtherBubbles() {
  std::vector<Rect> drawn;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return drawn;
  for (const Ptr<BubbleArticle>& bubble :
       sprites->GetSpritesWithType<BubbleArticle>(GameConstants::GAMEOBJECT_SPRITE_BUBBLE)) {
    const Ptr<BubbleSpriteData> record = bubble->BubbleData();
    if (!record || record->IsDroped) continue;
    drawn.push_back(BubbleLanding::Drawn(record->ID, bubble->Position()));
  }
  return drawn;
}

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

}  // namespace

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

Vec3 BubbleLanding::Near(int bubbleId, Vec3 point) {
  const Ptr<TreasureProxy>& map = GameServer::GetInstance().treasureProxy;
  if (!map) return point;
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
  std::vector<Rect> inTheWay = OtherBubbles();
  std::ranges::copy(WidgetsInView(), std::back_inserter(inTheWay));
  const Cell origin = GlobalGrid::ConvertWorldToCell(point);
  const Vec3 offset = point - GlobalGrid::ConvertCellToWorld(origin);
  const auto at = [&](Cell cell) { return GlobalGrid::ConvertCellToWorld(cell) + offset; };
  const auto lands = [&](Cell cell) {
    if (!map->IsInsideMapBound(cell) || !map->IsEmpty(cell)) return false;
    const Rect drawn = Drawn(bubbleId, at(cell));
    if (std::ranges::any_of(inTheWay, [&](const Rect& other) { return other.Overlaps(drawn); })) return false;
    return !sight || sight->SeesDrawn(drawn);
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
  return best ? at(*best) : point;
}

}  // namespace fern
