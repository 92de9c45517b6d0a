/*
 * Checks that looking up a cell by coordinate agrees with the dictionary of cell proxies the save
 * holds. Maps are drawn as text, turned into a level configuration and handed to a controller,
 * which is then asked about cells on and off the map. The shapes and offsets cover full, holed and
 * sparse maps, including negative coordinates.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "config/levels/level_config.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"

namespace fern {
namespace {

// A map's cells from rows of text, the top row first: '#' is a cell, anything else a hole.
Ptr<LevelPersistentController> SaveOf(const std::vector<std::string>& rows, Cell lowest) {
  const Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      if (rows[row][column] != '#') continue;
      CellData& cell = asset->map.cells.emplace_back();
      // Rows are flipped because y grows upwards: with three rows and a lowest y of 0, row 0 gets
      // y 0 + 3 - 1 - 0 = 2 and row 2 gets y 0.
      cell.coordinate = Cell3(lowest.x + column, lowest.y + static_cast<int>(rows.size()) - 1 - row, 0);
    }
  }
  return Make<LevelPersistentController>(Make<LevelConfig>(asset));
}

// What the map's save holds, cell by cell over a wide rectangle round it.
void ExpectFindsWhatItHolds(const LevelPersistentController& save) {
  // The bounds must enclose the maps used below, whose x runs from -11 to 9, so that cells just
  // outside are asked for too.
  for (int y = -12; y <= 12; ++y) {
    for (int x = -12; x <= 12; ++x) {
      const Ptr<CellProxy>* held = save.proxyDict.Find({x, y});
      EXPECT_EQ(save.FindCell({x, y}), held ? held->Get() : nullptr) << x << "," << y;
    }
  }
}

TEST(LevelCells, AreFoundOnAFullMapAMapWithHolesAndAFewScatteredOnes) {
  const std::vector<std::vector<std::string>> maps = {
      {"####", "####", "####"},
      {".##.#", "#...#", "##.##", "....#"},
      {"#.........", "..........", ".........#"},
  };
  for (const Cell lowest : {Cell(0, 0), Cell(-3, -2), Cell(-11, 5)}) {
    for (const std::vector<std::string>& rows : maps) ExpectFindsWhatItHolds(*SaveOf(rows, lowest));
  }
}

TEST(LevelCells, AreStillFoundOnceAnotherIsAddedAndNoneOnceTheMapIsUnloaded) {
  const Ptr<LevelPersistentController> save = SaveOf({"###", "#.#", "###"}, {0, 0});
  CellData outside;
  outside.coordinate = Cell3(5, 5, 0);
  save->proxyDict.Add({5, 5}, Make<CellProxy>(Cell(5, 5), outside));
  ExpectFindsWhatItHolds(*save);
  // Needed besides the sweep, which would also pass if the new cell were missing from both the
  // dictionary and the lookup.
  EXPECT_NE(save->FindCell({5, 5}), nullptr);

  save->Unload();
  EXPECT_EQ(save->FindCell({0, 0}), nullptr);
}

}  // namespace
}  // namespace fern
