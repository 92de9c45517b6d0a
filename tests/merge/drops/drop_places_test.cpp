#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "map/search/place_sight.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/placement/drop_place_search.h"
#include "tests/map/cell_map.h"

namespace fern {
namespace {

using namespace GameConstants;

// A player who sees only some cells of the map.
class Seen : public PlaceSight {
 public:
  explicit Seen(std::vector<Cell> cells, std::vector<Cell> hidden = {})
      : cells(std::move(cells)), hidden(std::move(hidden)) {}
  bool Sees(RectInt footprint) const override {
    for (const Cell cell : footprint) {
      if (std::ranges::find(cells, cell) == cells.end()) return false;
    }
    return true;
  }
  bool SeesDrawn(const Rect&) const override { return false; }
  RectInt Reach() const override { return RectInt::At({-4, -4}, {9, 9}); }
  bool ClearOfTheClouds(RectInt) const override { return true; }
  // What stands in front of a hidden cell, as the customer before the cell behind it, covers what lies there.
  bool Open(RectInt footprint) const override { return std::ranges::find(hidden, footprint.Min()) == hidden.end(); }

 private:
  std::vector<Cell> cells;
  std::vector<Cell> hidden;
};

struct DropPlaces : CellMapTest {
  ~DropPlaces() override { PlaceSight::SetLook(nullptr); }
};

// What a field or a plot lets out when it is reaped lands where the player sees it, even where the field is the first
// sprite made, whose id is 0; only a served dish, which comes from no sprite, lands on the nearest free ground by its
// customer, seen or not.
TEST_F(DropPlaces, AReapedDropLandsInSightWhateverItsSourcesIdAndAServedDishByItsCustomer) {
  std::vector<std::string> meadow(9, std::string(9, '.'));
  meadow[4][4] = 'i';  // the source's own cell, (0, 0), is taken
  Draw(meadow);
  const auto sight = std::make_shared<const Seen>(std::vector<Cell>{{3, 3}});
  PlaceSight::SetLook([sight] { return sight; });
  struct Case {
    int source;
    int64_t kind;
    Cell answer;
  };
  for (const Case& test : {Case{5, SPRITE_SOURCE_HUD_REAP, {3, 3}}, Case{0, SPRITE_SOURCE_HUD_REAP, {3, 3}},
                           Case{-1, SPRITE_SOURCE_HUD_REAP, {0, 1}}, Case{-1, SPRITE_SOURCE_UI_REAP, {0, 1}}}) {
    const DropEntityData drop(test.source, test.kind, Cell(0, 0), -1, -1);
    const DropPlace place = DropPlaceSearch(treasure).SearchPlaceVector2Int(drop, {1, 1});
    EXPECT_TRUE(place.found);
    EXPECT_EQ(place.cell, test.answer) << "from sprite " << test.source << " by " << test.kind;
  }
}

// A served dish does not land where what stands in front of it would hide it, as on the cell right behind its customer:
// it takes the nearest ground where it shows clear, a ring or two further off, seen or not, as the view then comes to
// it; and the nearest ground, hidden or not, only where all is hidden that far.
TEST_F(DropPlaces, AServedDishLandsClearOfWhatStandsInFrontOfIt) {
  std::vector<std::string> meadow(9, std::string(9, '.'));
  meadow[4][4] = 'i';
  Draw(meadow);
  std::vector<Cell> ringOne;
  for (const Cell cell : RectInt::At({-1, -1}, {3, 3})) {
    if (cell != Cell(0, 0)) ringOne.push_back(cell);
  }
  const DropEntityData dish(-1, SPRITE_SOURCE_HUD_REAP, Cell(0, 0), -1, -1);
  {
    const auto sight = std::make_shared<const Seen>(std::vector<Cell>{{4, 4}}, ringOne);
    PlaceSight::SetLook([sight] { return sight; });
    const DropPlace place = DropPlaceSearch(treasure).SearchPlaceVector2Int(dish, {1, 1});
    EXPECT_TRUE(place.found);
    EXPECT_EQ(std::max(std::abs(place.cell.x), std::abs(place.cell.y)), 2) << place.cell.x << "," << place.cell.y;
  }
  {
    std::vector<Cell> all;
    for (const Cell cell : RectInt::At({-4, -4}, {9, 9})) all.push_back(cell);
    const auto sight = std::make_shared<const Seen>(std::vector<Cell>{{4, 4}}, all);
    PlaceSight::SetLook([sight] { return sight; });
    const DropPlace place = DropPlaceSearch(treasure).SearchPlaceVector2Int(dish, {1, 1});
    EXPECT_TRUE(place.found);
    EXPECT_EQ(place.cell, Cell(0, 1)) << "the nearest, as nothing near shows clear";
  }
}

}  // namespace
}  // namespace fern
