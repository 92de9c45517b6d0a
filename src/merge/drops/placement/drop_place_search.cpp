#include "merge/drops/placement/drop_place_search.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/level_place_search.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/search/place_search.h"
#include "map/search/place_sight.h"
#include "map/search/rings.h"
#include "map/search/roll_search.h"
#include "merge/drops/drop_entity_data.h"
#include "platform/app/random.h"
#include "specials/rain/cloud_article.h"
#include "sprites/article_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

DropPlace Found(std::optional<Cell> cell, Cell fallback) { return {cell.has_value(), cell.value_or(fallback)}; }

// The mail spot of the open map, where delivered goods land.
Cell MailSpot() {
  Vec3 spot(0);
  Notify(MSG_MAIL_PLACE, Action<Vec3>::Unowned([&](Vec3 position) { spot = position; }));
  return MapTransfer::ConvertWorldToCell(spot);
}

// Each way of searching puts a drop where the player will find it: of the free places that it walks, the first that
// the player sees whole, clear of the clouds and the buttons; only when it walks none, the first of all.

// A dish served to a customer, from the order screen or by a tap on the customer: it comes from no sprite (-1, as
// sprite ids count from 0: the field reaped may be the first sprite made), and its source cell is the customer's.
bool ServedDish(const DropEntityData& data) {
  return data.sourceSpriteId < 0 &&
         (data.sourceType == SPRITE_SOURCE_UI_REAP || data.sourceType == SPRITE_SOURCE_HUD_REAP);
}

int RingOf(Cell anchor, Cell origin) {
  const Cell away = glm::abs(anchor - origin);
  return std::max(away.x, away.y);
}

// A customer who comes onto the map: a creature that stands taller than the things round it, with its wish floating
// over the cell behind it.
bool Customer(const DropEntityData& data) {
  return data.tableId > 0 &&
         (TableRow("table_article", data.tableId).Int("ArticleFunction", 0) & ARTICLE_FUNCTION_SPINE_ORDER) != 0;
}

// Whether anything stands on the cells behind the footprint that a customer there, and its wish floating over it,
// would hide: those up to a cell and a half behind it on the screen, and no further to the side than half a cell.
bool HidesWhatStandsBehind(const TreasureProxy& map, RectInt footprint) {
  const Vec3 here = MapTransfer::ConvertCellToWorld(footprint.Min());
  const Vec3 step = MapTransfer::ConvertCellToWorld(footprint.Min() + Cell(1, 0)) - here;
  const float halfWidth = std::abs(step.x);
  const float halfHeight = std::abs(step.y);
  const RectInt around = RectInt::At(footprint.Min() - 2, Cell(footprint.width, footprint.height) + 4);
  for (const Cell cell : around) {
    if (footprint.Contains(cell)) continue;
    const Vec3 there = MapTransfer::ConvertCellToWorld(cell);
    const float up = there.y - here.y;
    if (up <= halfHeight * 0.5f || up > halfHeight * 3.5f || std::abs(there.x - here.x) > halfWidth * 1.2f) continue;
    if (map.TryGetNormalId(cell)) return true;
  }
  return false;
}

// The nearest free footprint. What a purchase or a reward sends comes from no sprite, and its source cell stands only
// for the map: it is no place where the player acted, so even there it must show whole, not behind a tall basket.
// A served dish lands on the free ground nearest its customer, whom it is to be handed to: one ring further off at
// most for a place that the player sees, never across the view, out of the customer's reach, when the customer stands
// under the buttons or out of sight; and never hidden behind the customer or a hut, a couple of rings further off
// where the nearest ground lies so.
class DropPlaceStandand : public DropPlaceBase {
 public:
  explicit DropPlaceStandand(const Ptr<TreasureProxy>& map) : treasureMediator(map) {}
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    if (!treasureMediator) return {false, data.sourcePosition};
    const auto sight = PlaceSight::Current();
    // A customer stands where it hides nothing behind it, such as the tree that a task's hint points at, when such
    // ground is near; the bubble that it came in is no place of its own.
    if (Customer(data)) {
      const std::optional<Cell> clear = PlaceSearch::SearchInSight(
          *treasureMediator, data.sourcePosition, size, sight.get(), false, [&](RectInt cells) {
            return treasureMediator->IsEmpty(cells) && !HidesWhatStandsBehind(*treasureMediator, cells);
          });
      if (clear && RingOf(*clear, data.sourcePosition) <= kCustomerRings) return {true, *clear};
    }
    const bool actedOn = data.sourceSpriteId >= 0 || data.sourceType != SPRITE_SOURCE_BUY_TASK_RECEIVE;
    const std::optional<Cell> sighted =
        PlaceSearch::SearchEmptyInSight(*treasureMediator, data.sourcePosition, size, sight.get(), actedOn);
    if (ServedDish(data)) {
      const std::optional<Cell> nearest = PlaceSearch::SearchEmpty(*treasureMediator, data.sourcePosition, size);
      if (nearest) {
        const int ring = RingOf(*nearest, data.sourcePosition);
        const bool sightedNear = sighted && RingOf(*sighted, data.sourcePosition) <= ring + 1 &&
                                 (!sight || sight->Open(RectInt::At(*sighted, size)));
        if (!sightedNear) return {true, OpenNear(data.sourcePosition, size, ring, sight.get()).value_or(*nearest)};
      }
    }
    return Found(sighted, data.sourcePosition);
  }

 private:
  // How many rings past the nearest free ground a served dish may land to lie where nothing drawn stands over it.
  static constexpr int kOpenRings = 2;

  // The free ground nearest the customer, no more than a couple of rings past the nearest, where the dish shows clear
  // of the customer's own figure and of any tall tree or building in front of it, and of the clouds: the view brings it
  // out from under the buttons afterwards, but can move nothing from in front of it.
  std::optional<Cell> OpenNear(Cell origin, Cell size, int nearestRing, const PlaceSight* sight) const {
    if (!sight) return std::nullopt;
    for (const Cell anchor : SquareRings(origin, nearestRing + kOpenRings)) {
      const RectInt footprint = RectInt::At(anchor, size);
      if (!treasureMediator->IsInsideMapBound(anchor) || !treasureMediator->IsEmpty(footprint)) continue;
      if (sight->ClearOfTheClouds(footprint) && sight->Open(footprint)) return anchor;
    }
    return std::nullopt;
  }

  // How far from where it came a customer may stand to hide nothing behind it.
  static constexpr int kCustomerRings = 4;
  Ptr<TreasureProxy> treasureMediator;
};

// The source cell, taken or not.
class DropPlaceSelfPosition : public DropPlaceBase {
 public:
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell) const override {
    return {true, data.sourcePosition};
  }
};

class DropPlaceBubble : public DropPlaceBase {
 public:
  DropPlace SearchPlaceVector2Int(const DropEntityData&, Cell) const override { return {true, MailSpot()}; }
};

// Round the source's footprint: an article's for a ring, a cloud's for rain.
class DropPlaceRing : public DropPlaceBase {
 public:
  DropPlaceRing(const Ptr<TreasureProxy>& map, int64_t sourceKind, Cell fallbackFootprint)
      : treasureMediator(map), sourceKind(sourceKind), fallbackFootprint(fallbackFootprint) {}

  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    if (!treasureMediator) return {false, data.sourcePosition};
    Cell footprint = fallbackFootprint;
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    if (const Ptr<BaseSprite> source = sprites ? sprites->GetSprite(data.sourceSpriteId) : nullptr;
        source && source->IsType(sourceKind)) {
      if (const auto article = source.As<ArticleSprite>())
        footprint = Cell(article->Bound().width, article->Bound().height);
      // A rain cloud is no article, but covers the cells of its row all the same.
      if (const auto cloud = source.As<CloudArticle>()) footprint = cloud->Size();
    }
    const RectInt origin = RectInt::At(data.sourcePosition, footprint);
    const auto sight = PlaceSight::Current();
    return Found(MapRollSearch::SearchEmptyInSight(*treasureMediator, kRingCount, origin, size, sight.get()),
                 data.sourcePosition);
  }

 private:
  static constexpr int kRingCount = 1;
  Ptr<TreasureProxy> treasureMediator;
  int64_t sourceKind;
  Cell fallbackFootprint;
};

class DropPlaceLevel : public DropPlaceBase {
 public:
  explicit DropPlaceLevel(const Ptr<TreasureProxy>& map) : treasureMediator(map) {}
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    if (!treasureMediator) return {false, data.sourcePosition};
    const auto sight = PlaceSight::Current();
    return Found(LevelPlaceSearch::SearchLevelInSight(*treasureMediator, size, sight.get()), data.sourcePosition);
  }

 private:
  Ptr<TreasureProxy> treasureMediator;
};

class DropPlaceStandRandom : public DropPlaceBase {
 public:
  explicit DropPlaceStandRandom(const Ptr<TreasureProxy>& map) : treasureMediator(map) {}
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    if (!treasureMediator) return {false, data.sourcePosition};
    const auto sight = PlaceSight::Current();
    return Found(PlaceRandomSearch::SearchInSight(*treasureMediator, data.sourcePosition, size, sight.get()),
                 data.sourcePosition);
  }

 private:
  Ptr<TreasureProxy> treasureMediator;
};

// On this map like any other drop, unless it is meant for another map, which it then waits to be sent to.
class DropPlaceSpecificLevel : public DropPlaceBase {
 public:
  explicit DropPlaceSpecificLevel(const Ptr<TreasureProxy>& map) : standard(map) {}
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
    if (!map || data.toLevelId != map->LevelId()) return {true, data.sourcePosition};
    if (data.articleState == ARTICLE_STATE_BUBBLE) return {true, MailSpot()};
    return standard.SearchPlaceVector2Int(data, size);
  }

 private:
  DropPlaceStandand standard;
};

// Beside the largest group of its own kind, or else near the source.
class DropPlaceNearestArticle : public DropPlaceBase {
 public:
  DropPlace SearchPlaceVector2Int(const DropEntityData& data, Cell size) const override {
    DropPlace place{false, data.sourcePosition};
    Notify(MSG_TRANSPORT_POSITION, data.tableId, size, MapTransfer::ConvertCellToWorld(data.sourcePosition),
           Action<bool, Cell>::Unowned([&](bool found, Cell cell) {
             if (found) place = {true, cell};
           }));
    return place;
  }
};

}  // namespace

Vec2 DropPlaceBase::SearchPlaceVector2(const DropEntityData& data, Cell size) const {
  const Cell cell = SearchPlaceVector2Int(data, size).cell;
  const float radius = platform::Random::Range(0.2f, 0.6f);
  const float degrees = static_cast<float>(platform::Random::Range(0, 360));
  const float radians = degrees * kPi / 180;
  return Vec2(cell) + Vec2(std::sin(radians), std::cos(radians)) * radius;
}

DropPlaceSearch::DropPlaceSearch(const Ptr<TreasureProxy>& map) : treasureMediator(map) {
  const auto standard = std::make_shared<DropPlaceStandand>(map);
  const auto add = [this](DropPlaceType type, std::shared_ptr<const DropPlaceBase> way) {
    dic.Set(static_cast<int>(type), std::move(way));
  };
  add(DropPlaceType::STANDARD, standard);
  add(DropPlaceType::CLOUD, std::make_shared<DropPlaceSelfPosition>());
  add(DropPlaceType::BUBBLE, std::make_shared<DropPlaceBubble>());
  add(DropPlaceType::RING, std::make_shared<DropPlaceRing>(map, GAMEOBJECT_SPRITE_ARTICLE, Cell(0, 0)));
  add(DropPlaceType::RAIN, std::make_shared<DropPlaceRing>(map, GAMEOBJECT_CLOUD, Cell(1, 1)));
  add(DropPlaceType::FLY_HEART, std::make_shared<DropPlaceStandand>(map));
  for (const DropPlaceType self : {DropPlaceType::INNER, DropPlaceType::BODY, DropPlaceType::HEAL_GOODDESS,
                                   DropPlaceType::COLLECT, DropPlaceType::DRAGON}) {
    add(self, std::make_shared<DropPlaceSelfPosition>());
  }
  add(DropPlaceType::LEVEL, std::make_shared<DropPlaceLevel>(map));
  add(DropPlaceType::STANDARD_RANDOM, std::make_shared<DropPlaceStandRandom>(map));
  add(DropPlaceType::MAIL_BUBBLE, std::make_shared<DropPlaceBubble>());
  add(DropPlaceType::TO_SPECIFIC_LEVEL, std::make_shared<DropPlaceSpecificLevel>(map));
  add(DropPlaceType::NEAREST_ARTICLE, std::make_shared<DropPlaceNearestArticle>());
}

DropPlaceSearch::~DropPlaceSearch() = default;

DropPlace DropPlaceSearch::SearchPlaceVector2Int(const DropEntityData& data, Cell size) const {
  const auto* way = dic.Find(static_cast<int>(data.dropPlaceType));
  return way ? (*way)->SearchPlaceVector2Int(data, size) : DropPlace{false, data.sourcePosition};
}

Vec2 DropPlaceSearch::SearchPlaceVector2(const DropEntityData& data, Cell size) const {
  const auto* way = dic.Find(static_cast<int>(data.dropPlaceType));
  return way ? (*way)->SearchPlaceVector2(data, size) : Vec2(data.sourcePosition);
}

}  // namespace fern
