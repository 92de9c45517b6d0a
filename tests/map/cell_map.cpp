/*
 * Builds a small map from rows of text and publishes it through GameServer, so that map code can
 * run in a test without a level. The constructor links save, map logic, sprite registry and
 * occupancy, and the destructor withdraws the links to them. Draw has to come before Put and the
 * cell lookups, because it sets the map's bounds and fills the save with cell proxies.
 */
#include "tests/map/cell_map.h"

#include "base/errors.h"
#include "core/bus/message.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/cell_model_data.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_statistics.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// Draw skips `_` before it gets here, so that symbol needs no case. A mistyped one throws and
// names itself instead of turning into some default state.
CellState StateOf(char symbol) {
  switch (symbol) {
    case '.': return CellState::Normal;
    case 'i': return CellState::Infected;
    case 's': return CellState::Serious;
    case 'e': return CellState::Embedded;
    case 'b': return CellState::Beleaguer;
    case 'L': return CellState::Locked;
    case 'n': return CellState::Null;
  }
  throw Error(std::string("No cell state is drawn as ") + symbol);
}

}  // namespace

// Members are built in the order the header declares them, not in the order of this list. `logic`
// is taken from `map`, and `treasure` needs `registry` and `logic`, so that declaration order has
// to stay.
CellMapTest::CellMapTest()
    : save(Make<LevelPersistentController>()),
      map(Make<Map>()),
      logic(map->logic),
      registry(Make<SpriteProxy>()),
      treasure(Make<TreasureProxy>(registry, logic)) {
  save->statistics = Make<MapStatistics>(*save);
  logic->dataController = save;
  GameServer::GetInstance().SetHandle(Make<HandleProxy>());
  GameServer::GetInstance().SetHungUp(Make<HungUpProxy>());
  GameServer::GetInstance().SetSpriteFeature(registry);
  GameServer::GetInstance().SetTreasure(treasure);
  GameServer::GetInstance().SetMapFeature(Make<MapTransfer>(map));
  AddEventListener(MSG_CELL_DO_CURE, {this, [this](Cell cell) { cured.push_back(cell); }});
}

// GameServer is a singleton that outlives the test, so it must not keep handing out this map's
// objects.
CellMapTest::~CellMapTest() {
  GameServer::GetInstance().SetTreasure(nullptr);
  GameServer::GetInstance().SetMapFeature(nullptr);
  GameServer::GetInstance().SetSpriteFeature(nullptr);
}

// Spaces are dropped, so they serve for layout alone. The first row sets the width, and later rows
// must have at least as many symbols, since they are indexed by it; an empty list of rows is not
// allowed.
void CellMapTest::Draw(const std::vector<std::string>& rows) {
  std::vector<std::vector<char>> symbols;
  for (const std::string& row : rows) {
    std::vector<char> line;
    for (const char symbol : row) {
      if (symbol != ' ') line.push_back(symbol);
    }
    symbols.push_back(line);
  }
  const Cell size(static_cast<int>(symbols.front().size()), static_cast<int>(symbols.size()));
  logic->size = size;
  // The halving cuts toward zero: a map of 4 × 3 runs from (-2, -1) to (1, 1).
  logic->minCoordinate = -size / 2;
  logic->maxCoordinate = logic->minCoordinate + size - 1;
  logic->bound = RectInt::At(logic->minCoordinate, size);
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      const char symbol = symbols[row][column];
      if (symbol == '_') continue;
      // Rows are read from the top down while y grows upward, so row 0 gets the highest y. On a 4
      // × 3 map row 1, column 1 is cell (-1, 0).
      const Cell cell(logic->minCoordinate.x + column, logic->maxCoordinate.y - row);
      // A deque keeps references to its elements valid while more are appended, so a configuration
      // handed to a proxy or returned by ConfigAt stays in place.
      CellData& config = configs.emplace_back();
      config.coordinate = Cell3(cell, 0);
      config.state = StateOf(symbol);
      const auto proxy = Make<CellProxy>(cell, config);
      proxy->FirstCreateData();
      proxy->ParseData(proxy->GetData());
      proxy->BindListener();
      save->proxyDict.Add(cell, proxy);
    }
  }
  // The statistics come last, when the save holds the whole drawing.
  save->statistics->OnParstData();
}

void CellMapTest::Pollute(Cell cell, int cure) {
  At(cell).cure.SetData(cure);
  At(cell).SetTotalCure(cure);
}

// The article is entered in three places: the registry, the occupancy of cells and the life cycle.
// The update at the end gives it a first pass before the test sees it.
Ptr<NormalArticle> CellMapTest::Put(int tableId, Cell cell) {
  const auto record = Make<NormalArticleData>();
  record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
  const auto article = registry->AddNewSprite(record, true).Cast<NormalArticle>();
  treasure->AddSprite(article->SpriteID());
  lives.AddSprite(article->SpriteID());
  lives.Update();
  return article;
}

// Takes back the occupancy and the life cycle but not the registry entry; a test that wants the
// sprite gone altogether also calls registry->RemoveSprite.
void CellMapTest::Remove(const Ptr<NormalArticle>& article) {
  treasure->RemoveSprite(article->SpriteID());
  lives.RemoveSprite(article->SpriteID());
}

CellProxy& CellMapTest::At(Cell cell) const { return *save->proxyDict.At(cell); }

CellState CellMapTest::StateAt(Cell cell) const { return At(cell).State(); }

// Throws for a cell outside the drawing and for one drawn as `_`, as neither has a configuration.
CellData& CellMapTest::ConfigAt(Cell cell) {
  for (CellData& config : configs) {
    if (Cell(config.coordinate) == cell) return config;
  }
  throw Error("No cell was drawn there");
}

}  // namespace fern
