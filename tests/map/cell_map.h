#pragma once

#include <deque>
#include <string>
#include <vector>

#include "map/asset/level_configuration.h"
#include "sprites/life/sprite_state_machine_manager.h"
#include "tests/support/interface.h"

namespace fern {

class CellProxy;
class LevelPersistentController;
class Map;
class MapLogic;
class NormalArticle;
class SpriteProxy;
class TreasureProxy;

// A bare map of cells drawn as text, with its map service, occupancy and sprite registry published, but no level around
// it.
//
//   Draw({". . b",
//         "i . b"});
//
// The top row has the highest y, and the lowest cell is (-w/2, -h/2) as in a level. Symbols: `.` healthy, `i`
// infected, `s` serious, `e` embedded, `b` besieged, `L` locked, `n` no ground, `_` no cell at all.
class CellMapTest : public InterfaceTest {
 protected:
  CellMapTest();
  ~CellMapTest() override;

  void Draw(const std::vector<std::string>& rows);
  // Pollution of an infected or embedded cell.
  void Pollute(Cell cell, int cure);
  // A living article by its lowest cell. One of the table's rows whose EnableMove is 1 cannot be moved.
  Ptr<NormalArticle> Put(int tableId, Cell cell);
  void Remove(const Ptr<NormalArticle>& article);

  CellProxy& At(Cell cell) const;
  // What the level says of a cell.
  CellData& ConfigAt(Cell cell);
  CellState StateAt(Cell cell) const;
  // The cells that were sent MSG_CELL_DO_CURE, in order.
  std::vector<Cell> cured;

  Ptr<LevelPersistentController> save;
  Ptr<Map> map;
  Ptr<MapLogic> logic;
  Ptr<SpriteProxy> registry;
  Ptr<TreasureProxy> treasure;
  SpriteStateMachineManager lives;

 private:
  std::deque<CellData> configs;
};

}  // namespace fern
