/*
 * Puts each kind of drop onto the map in its own way. DropFactory keeps a table from dropItemType
 * to an entity, and Dispatch hands the record and its merge context to the one it finds. Entities
 * that need a cell ask their DropPlaceSearch for it, write the world position into a copy of the
 * record and tell DropLogic, which raises the event; plain figures go out as a message instead.
 * Entities live as long as the factory and are used again for later drops, so what they keep in
 * fields carries over from one call to the next.
 */
#include "merge/drops/entities/drop_factory.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/format.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "map/cell_proxy.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/filters/drop_filter.h"
#include "merge/drops/messages.h"
#include "merge/drops/placement/drop_place_search.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "specials/drift_lane.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Random;

// Ground that a creature may stand on: a cell of the map that is neither void nor under a plot's clouds.
bool IsOpenGround(Vec2 point) {
  // Without a map there is nothing to test against, so every point counts as open.
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map) return true;
  const CellProxy* cell =
      map->Logic().GetCell(GlobalGrid::ConvertWorldToCell(GlobalGrid::ConvertCellInterpolatedToWorld(point)));
  return cell && cell->State() != CellState::Null && cell->State() != CellState::Locked;
}

// A creature lands a step off its cell, in one of twelve directions. Where the one rolled would put it in the sea or
// under the clouds, as beside a cell on the coast, the next of them round that is open ground is taken; with none,
// the middle of the cell itself.
Vec2 LandingPoint(Cell cell) {
  const int roll = Random::Range(1, 10000);
  for (int turn = 0; turn < 12; ++turn) {
    // A roll of 100 leaves 4 and starts at 120 degrees, then tries 150, 180 and so on. Twelve
    // turns try each direction once.
    const float radians = static_cast<float>((roll + turn) % 12 * 30) * kRadiansPerDegree;
    const Vec2 point = Vec2(cell) + Vec2(std::cos(radians), std::sin(radians));
    if (IsOpenGround(point)) return point;
  }
  return Vec2(cell) + 0.5f;
}

// Articles, one after the other, each on a cell of its own; what finds no room goes into one bubble.
class DropArticle : public DropBase {
 public:
  using DropBase::DropBase;

  void Drop(const DropEntityData& data, const DropMergeContext& merge) override {
    UpdateSize(data);
    if (DropDiscardType::DiscardArticle(data)) return;
    // The copy carries all that is still left, so a stop halfway loses nothing: of 5 articles with
    // room for 2, the third pass puts the remaining 3 into one bubble.
    for (int left = data.productCount; left >= 1; --left) {
      // The search runs again for each article, since placing one may use up cells.
      const DropPlace place = SearchPlace(data, size);
      DropEntityData copy = data;
      copy.productCount = left;
      copy.createPosition = MapTransfer::ConvertCellToWorld(place.cell);
      if (copy.articleState == ARTICLE_STATE_BUBBLE || !place.found) {
        // The message about missing room is for articles that were meant for the ground; one
        // already bound for a bubble needs none.
        if (!place.found && copy.articleState != ARTICLE_STATE_BUBBLE) Notify(MSG_DROP_ARTICLE_NO_CELL, size);
        Announce(data, merge, copy.sourcePosition, copy.articleState);
        // A record without a bubble row of its own has -1 here and falls back to row 1.
        copy.bubbleId = std::max(1, copy.bubbleId);
        dropLogic.NotifyDropBubbleEvent(copy);
        return;
      }
      if (copy.articleState == ARTICLE_PURPLE_BALL) {
        Announce(data, merge, copy.sourcePosition, ARTICLE_PURPLE_BALL);
        dropLogic.NotifyDropPurpleBallEvent(copy);
        return;
      }
      // This comes before productCount is cut to 1, because another map takes over everything left
      // in one go, and the loop ends.
      if (dropLogic.NotifyDropToLevel(copy)) return;
      copy.productCount = 1;
      dropLogic.NotifyDropArticleEvent(merge.mergeId, copy, merge.isFromMerge);
      Announce(data, merge, place.cell, copy.articleState);
    }
  }

 private:
  // An article's footprint; a record of anything else keeps the last one.
  void UpdateSize(const DropEntityData& data) {
    // Type 1 marks an article here. Text that does not parse gives an empty optional, which is
    // unequal to 1, so it also leaves the size alone.
    if (data.tableId < 1 || TryParseLong(TableDatas::GetDataSprite(data.tableId, "Type")) != 1) return;
    const TableRow article("table_article", data.tableId);
    size = Cell(article.Int("SizeWidth"), article.Int("SizeHeight"));
  }

  static void Announce(const DropEntityData& data, const DropMergeContext& merge, Cell cell, int state) {
    // Only drops from a merge are announced, and big bubbles not even then.
    if (state == ARTICLE_STATE_BUBBLE_BIG || !merge.isFromMerge) return;
    Notify(MSG_MERGE_DROP_SPRITE_NOTIFY, GAMEOBJECT_SPRITE_ARTICLE, data.tableId, merge.combinIndex, cell);
  }

  // Kept between calls; UpdateSize must run before SearchPlace so that the search uses the
  // footprint of the article at hand.
  Cell size{1, 1};
};

// Creatures land a step off their cell; what finds no room goes into one bubble.
class DropMonster : public DropBase {
 public:
  using DropBase::DropBase;

  void Drop(const DropEntityData& data, const DropMergeContext& merge) override {
    for (int left = data.productCount; left >= 1; --left) {
      const DropPlace place = SearchPlace(data, {1, 1});
      DropEntityData copy = data;
      copy.productCount = left;
      if (merge.isFromMerge) {
        Notify(MSG_MERGE_DROP_SPRITE_NOTIFY, GAMEOBJECT_SPRITE_BIOLOGY, data.tableId, merge.combinIndex, place.cell);
      }
      // Altar drops land exactly on their cell; other creatures take the step aside.
      copy.createPosition = copy.sourceType == SPRITE_SOURCE_ALTAR_DROP
                                ? MapTransfer::ConvertCellToWorld(place.cell)
                                : MapTransfer::ConvertCellInterpolatedToWorld(LandingPoint(place.cell));
      // As with articles, a bubble, a purple ball or another map takes all that is left and ends
      // the loop, while a normal landing uses up one creature and goes on.
      switch (EntityDropState(place.found, copy.articleState)) {
        case ARTICLE_STATE_BUBBLE:
          copy.bubbleId = std::max(1, copy.bubbleId);
          dropLogic.NotifyDropBubbleEvent(copy);
          return;
        case ARTICLE_PURPLE_BALL: dropLogic.NotifyDropPurpleBallEvent(copy); return;
        default:
          if (dropLogic.NotifyDropToLevel(copy)) return;
          copy.productCount = 1;
          dropLogic.NotifyDropMonsterEvent(copy);
      }
    }
  }
};

// Currencies, scores and other figures, which are credited rather than placed.
class DropIllusory : public DropBase {
 public:
  using DropBase::DropBase;

  void Drop(const DropEntityData& data, const DropMergeContext&) override {
    DropEntityData copy = data;
    copy.createPosition = MapTransfer::ConvertCellToWorld(copy.sourcePosition);
    // A count of 0 with a variable of 50 credits 50. A count of 1 or more wins over the variable.
    if (copy.productCount <= 0 && copy.variable >= 1) copy.productCount = copy.variable;
    // Figures need no cell, so the place is given as found and only the state decides.
    switch (EntityDropState(true, copy.articleState)) {
      case ARTICLE_PURPLE_BALL: dropLogic.NotifyDropPurpleBallEvent(copy); return;
      case ARTICLE_STATE_BUBBLE:
        // The bubble is now told by bubbleId, and the figure inside it goes on in the standard
        // state.
        copy.articleState = ARTICLE_STATE_STANDARD;
        copy.bubbleId = std::max(1, copy.bubbleId);
        dropLogic.NotifyDropBubbleEvent(copy);
        return;
      default: Notify(MSG_DROP_LOGIC_Illusory, copy);
    }
  }
};

// Rain clouds, merge clouds and thunder float a little off their cell.
class DropCloud : public DropBase {
 public:
  using DropBase::DropBase;

  void Drop(const DropEntityData& data, const DropMergeContext&) override {
    for (int i = 0; i < data.productCount; ++i) {
      DropEntityData copy = data;
      // The place type from the table gives way to CLOUD, except for INNER, which stays as it is.
      if (copy.dropPlaceType != DropPlaceType::INNER) copy.dropPlaceType = DropPlaceType::CLOUD;
      copy.productCount = 1;
      // Rain from the weather sits exactly on a cell; the others get a point that need not fall on
      // one.
      copy.createPosition = copy.sourceType == SPRITE_SOURCE_WEATHER_RAIN
                                ? MapTransfer::ConvertCellToWorld(SearchPlace(copy, {1, 1}).cell)
                                : MapTransfer::ConvertCellInterpolatedToWorld(SearchPlacePoint(copy, {1, 1}));
      dropLogic.NotifyDropCloudEvent(copy);
    }
  }
};

// Balloons come in from above the screen to rest somewhere in the area that the settings give.
class DropAirBalloon : public DropBase {
 public:
  using DropBase::DropBase;

  void Drop(const DropEntityData& data, const DropMergeContext&) override {
    for (int i = 0; i < data.productCount; ++i) {
      DropEntityData copy = data;
      copy.productCount = 1;
      copy.createPosition = CreatePosition();
      dropLogic.NotifyDropAirBalloonEvent(copy);
    }
  }

 private:
  Vec3 CreatePosition() {
    // The area is worked out for the first balloon and kept in pixels for later ones.
    if (!xRange) {
      const std::vector<float> area = BaseConfig(226).Floats("Parameter1", '&');
      // All four numbers are indexed below, so a shorter list must not get past this line.
      if (area.size() < 4) BaseConfig(226).Refuse("Parameter1", "four numbers joined by &");
      const Vec2 screen = platform::Screen::Size();
      // The settings are shares of the screen: 0.2 and 0.8 on a width of 1000 give x from 200 to
      // 800.
      xRange = Vec2(area[0], area[1]) * screen.x;
      yRange = Vec2(area[2], area[3]) * screen.y;
    }
    const float x = Random::Range(xRange->x, xRange->y);
    // It rests at a height of the area from which its drift to the right is least hidden by the buttons.
    const float rest = DriftLane::BalloonRest(x, Random::Range(yRange->x, yRange->y), yRange->x, yRange->y);
    // Half a screen height is added to the resting height: a rest at 300 on a screen 2000 high
    // starts at 1300.
    const float y = rest + platform::Screen::Height() / 2.0f;
    const Ref<platform::Camera> camera = platform::Camera::Main();
    // With no camera the screen numbers are returned unconverted.
    return camera ? camera->ScreenToWorldPoint({x, y, 10}) : Vec3(x, y, 10);
  }

  std::optional<Vec2> xRange;
  std::optional<Vec2> yRange;
};

}  // namespace

// Each entity owns its search. The map may be null, as DropLogic can be made without one.
DropBase::DropBase(DropLogic& logic, const Ptr<TreasureProxy>& map)
    : dropLogic(logic), dropPlaceSearch(std::make_unique<DropPlaceSearch>(map)) {}

DropBase::~DropBase() = default;

int DropBase::EntityDropState(bool place, int state) {
  // The bubble is tested first, so a purple ball that finds no place also ends up in a bubble.
  if (state == ARTICLE_STATE_BUBBLE || !place) return ARTICLE_STATE_BUBBLE;
  return state == ARTICLE_PURPLE_BALL ? ARTICLE_PURPLE_BALL : ARTICLE_STATE_STANDARD;
}

DropPlace DropBase::SearchPlace(const DropEntityData& data, Cell size) const {
  return dropPlaceSearch->SearchPlaceVector2Int(data, size);
}

Vec2 DropBase::SearchPlacePoint(const DropEntityData& data, Cell size) const {
  return dropPlaceSearch->SearchPlaceVector2(data, size);
}

DropFactory::DropFactory(DropLogic& dropLogic, const Ptr<TreasureProxy>& map) { Config(dropLogic, map); }

DropFactory::~DropFactory() = default;

void DropFactory::Config(DropLogic& dropLogic, const Ptr<TreasureProxy>& map) {
  dropDic.Set(GAMEOBJECT_SPRITE_ARTICLE, std::make_shared<DropArticle>(dropLogic, map));
  const auto cloud = std::make_shared<DropCloud>(dropLogic, map);
  // The three cloud kinds share one entity, which is why dropDic holds shared pointers.
  for (const int64_t kind : {GAMEOBJECT_CLOUD, GAMEOBJECT_SPRITE_THUNDER, GAMEOBJECT_MERGE_OUTPUT_CLOUD}) {
    dropDic.Set(kind, cloud);
  }
  const auto figure = std::make_shared<DropIllusory>(dropLogic, map);
  // Both ends are included, so a figure numbered between them needs no entry of its own.
  for (int64_t kind = GAMEOBJECT_FIGURE_GOLD; kind <= GAMEOBJECT_FIGURE_LIMIT; ++kind) dropDic.Set(kind, figure);
  dropDic.Set(GAMEOBJECT_SPRITE_BIOLOGY, std::make_shared<DropMonster>(dropLogic, map));
  dropDic.Set(GAMEOBJECT_AIR_BALLOON, std::make_shared<DropAirBalloon>(dropLogic, map));
}

// The pointer belongs to dropDic and must not outlive the factory.
IDropEntity* DropFactory::GetDropEntity(const DropEntityData& data) const {
  const auto* entity = dropDic.Find(data.dropItemType);
  return entity ? entity->get() : nullptr;
}

// The empty context means no merge: id -1 and isFromMerge false, so entities send no merge
// message.
void DropFactory::Drop(const DropEntityData& data) const { Dispatch(data, {}); }

void DropFactory::MergeDrop(int mergeId, int combinIndex, const DropEntityData& data) const {
  Dispatch(data, {mergeId, combinIndex, true});
}

void DropFactory::Dispatch(const DropEntityData& data, const DropMergeContext& merge) const {
  IDropEntity* entity = GetDropEntity(data);
  // An unknown kind is logged and dropped; the caller is not told.
  if (!entity) {
    Logger::LogError(data.tableId, "： 掉落时此ID不合法！", data.dropItemType);
    return;
  }
  entity->Drop(data, merge);
}

}  // namespace fern
