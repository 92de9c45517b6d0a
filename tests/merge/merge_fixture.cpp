/*
 * Builds a small playable map for the merge tests and drives it by hand. The constructor loads
 * tables and player, makes the map from a text grid, registers the proxies with the GameServer and
 * turns the merge system's events into lines of story. Put then adds live articles, and Tick moves
 * the clock, the merge system and the sprites' lives on, frame by frame. Sprite changes reach the
 * occupancy through OnSpriteChange.
 */
#include "tests/merge/merge_fixture.h"

#include "base/format.h"
#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_reader.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/pipeline/merge_system.h"
#include "platform/app/clock.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/life/sprite_state_machine_manager.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern {

using platform::Clock;

namespace {

// Joins ids with commas, so {4, 7} gives "4,7"; an empty list gives "-" to stay visible in a story
// line.
std::string Ids(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text.empty() ? "-" : text;
}

}  // namespace

MergeTest::MergeTest(std::string_view grid, std::string_view legend, const Rows& rows) {
  // Time stands still from here until Tick or a test advances it, so play times and cool-downs do
  // not depend on the machine.
  Clock::UseManual(1'800'000'000'000);
  LoadTables();
  // Beside the meadow's chains: a wildcard, a fixed stone, a 2 × 2 crate, and a bead of a wild chain.
  SetRows("table_sprite", "id\n29901\n29902\n29903\n29904\n29905");
  // The 1 under EnableMove belongs to the stone, the one that never moves; the others have 0.
  SetRows("table_article",
          "id,TagType,EnableMove,SizeWidth,SizeHeight\n"
          "29901,1,0,1,1\n29902,0,1,1,1\n29903,0,0,2,2\n29904,0,0,1,1\n29905,0,0,1,1");
  SetRows("table_merge",
          "id,ChainGroupID,ChainNumber,OutputStandardID\n"
          "29903,299,1,29905\n29904,10304,1,29905\n29905,299,2,-1");
  for (const auto& [table, csv] : rows) SetRows(table, csv);
  LoadTableCaches();
  LoadPlayer();
  const std::string ground =
      grid.empty() ? "  g g g g g\n  g g g g g\n  g g g g g\n  g g g g g\n  g g g g g\n" : std::string(grid);
  // The letter g is always defined as grass here, so a legend needs lines only for the other
  // letters of its grid.
  const auto level = ReadLevel("levels/level9998.level",
                               Format("layer ground TileFrontLayer\ngrid\n{0}g ground=grass\n{1}\n", ground, legend));
  level->level.levelId = kLevelId;
  map = Make<Map>();
  const auto config = Make<LevelConfig>(level);
  map->logic->LoadFromConfiguration(config);
  // The map's save is the map runtime's; this keeps only the cells.
  map->logic->dataController = Make<LevelPersistentController>();
  for (const CellData& cell : level->map.cells) {
    const auto proxy = Make<CellProxy>(Cell(cell.coordinate), cell);
    // With no save to load, each proxy creates its first data and then parses that same data.
    proxy->FirstCreateData();
    proxy->ParseData(proxy->GetData());
    map->logic->dataController->proxyDict.Add(proxy->coordinate, proxy);
  }

  GameServer& server = GameServer::GetInstance();
  server.SetHandle(Make<HandleProxy>());
  server.SetHungUp(Make<HungUpProxy>());
  server.SetSpriteStatisticsFeature(Make<SpriteStatisticsProxy>());
  server.SetMapFeature(Make<MapTransfer>(map));
  registry = Make<SpriteProxy>();
  server.SetSpriteFeature(registry);
  // The occupancy is built over the registry and the map's logic, so both must exist by now.
  treasure = Make<TreasureProxy>(registry, map->logic);
  server.SetTreasure(treasure);
  // Must be in place before the first Put, since this is how the occupancy hears of a new article.
  registry->AddSpriteChangeListenner({this, &MergeTest::OnSpriteChange});

  merge = Make<MergeSystem>();
  merge->AddMergeRetrivalResultListener({this, [this](bool canMerge, std::vector<int> ids) {
                                           story.push_back(Format("search {0} {1}", canMerge, Ids(ids)));
                                         }});
  merge->AddPrepareMergeActionListener({this, [this](bool action, int target, int current) {
                                          story.push_back(Format("preview {0} {1} {2}", action, target, current));
                                        }});
  merge->AddMergeListener({this, [this](Cell cell, int article, int, int combo, int main) {
                             story.push_back(
                                 Format("moment {0},{1} {2} {3} {4}", cell.x, cell.y, article, combo, main));
                           }});
  merge->AddMergeSucceedListener(
      {this, [this](Cell cell, std::vector<int> ids, int article, int combo, int, int main) {
         story.push_back(Format("merged {0},{1} {2} {3} {4} {5}", cell.x, cell.y, Ids(ids), article, combo, main));
       }});
  merge->AddMergeFaildListener({this, [this](Cell cell, int article, int) {
                                  story.push_back(Format("failed {0},{1} {2}", cell.x, cell.y, article));
                                }});
}

// The GameServer is a single instance that outlives a test. This body runs before the members are
// destroyed, so the server lets go of them first.
MergeTest::~MergeTest() {
  GameServer& server = GameServer::GetInstance();
  server.SetTreasure(nullptr);
  server.SetSpriteFeature(nullptr);
  server.SetMapFeature(nullptr);
}

Ptr<NormalArticle> MergeTest::Put(int tableId, Cell cell) {
  const auto record = Make<NormalArticleData>();
  record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
  const auto article = registry->AddNewSprite(record, true).Cast<NormalArticle>();
  // The manager is the one that Tick updates too, so the article goes on living with the test's
  // frames.
  lives.AddSprite(article->SpriteID());
  lives.Update();  // one of a loading map starts alive
  return article;
}

void MergeTest::Tick(int count) {
  for (int i = 0; i < std::max(count, 1); ++i) {
    Clock::Advance(1.0 / 30);
    Clock::BeginFrame();
    // The merge system runs before the lives, so a change of state made by lives.Update is first
    // seen by a merge in the next frame.
    merge->Update(*treasure);
    lives.Update();
  }
}

// Rounds to the nearest frame, as a plain cast could lose one to float error: 0.3 s gives 9
// frames. A wait that rounds to 0 still runs one, because of Tick.
void MergeTest::Wait(float seconds) { Tick(static_cast<int>(seconds * 30 + 0.5f)); }

void MergeTest::OnSpriteChange(int spriteId, SpriteOperator change) { treasure->OnSpriteChange(spriteId, change); }

}  // namespace fern
