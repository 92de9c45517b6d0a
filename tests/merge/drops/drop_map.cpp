/*
 * Stands in for the map's event hub in the drop tests. A drop message goes to the drop service,
 * whose article event puts a new sprite into the registry; the registry's change event then gives
 * that sprite its tree and its life. Bubbles, figures and remarks are only recorded for the tests
 * to read. Questions about drops and free cells are answered through the callback that comes with
 * the message.
 */
#include "tests/merge/drops/drop_map.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "base/format.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/drops/placement/drop_place_search.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/clock.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {
constexpr int kLevel = 9998;
}  // namespace

// The base class is built first, so the treasure and registry used below already exist.
DropMapTest::DropMapTest(std::string_view grid) : MergeTest(grid) {
  GameServer& server = GameServer::GetInstance();
  drops = Make<DropLogic>(treasure);
  deadDrops = Make<SpriteDeadDropProxy>();
  server.SetSpriteDeadDrop(deadDrops);
  pending = Make<DropDataProxy>();
  server.SetDropDataProxy(pending);
  archive = Make<DropArchiveData>();
  registry->AddSpriteChangeListenner({this, &DropMapTest::OnSpriteChange});

  // One event makes one sprite: the product count in the data is not read here.
  drops->DropArticleEvent.Add({this, [this](int, DropEntityData data, bool) {
                                 const auto record = Make<NormalArticleData>();
                                 record->SetDataValue(data.tableId, data.createPosition, true);
                                 // Set before the sprite is added, so that whoever hears of the
                                 // new sprite can already read its source.
                                 record->sourceType = data.sourceType;
                                 registry->AddNewSprite(record, false);
                               }});
  drops->DropBubbleEvent.Add({this, [this](DropEntityData data) { bubbles.push_back(data); }});
  subscriptions.Add(MSG_DROP, {this, [this](const DropInputDropData& input) { drops->Drop(kLevel, input); }});
  subscriptions.Add(MSG_DROP_ITEM_EVENT, {this, [this](const DropEntityData& data) { drops->DropItem(data); }});
  subscriptions.Add(MSG_DROP_TRYDROPDATA, {this, [this](int dropId, const Action<TryDropData>& answer) {
                                             answer(drops->TryDrop(kLevel, DropInputDropData::Of(dropId)));
                                           }});
  subscriptions.Add(MSG_DROP_ARCHIVE_DATA,
                    {this, [this](const Action<Ptr<DropArchiveData>>& answer) { answer(archive); }});
  subscriptions.Add(MSG_FIND_CELL,
                    {this, [this](const DropEntityData& data, Cell size, const Action<bool, Cell>& answer) {
                       const DropPlace place = DropPlaceSearch(treasure).SearchPlaceVector2Int(data, size);
                       answer(place.found, place.cell);
                     }});
  // Answers whether a drop has somewhere to go from a cell. One entry with room is enough, and an
  // empty drop counts as room. The entries are searched one by one and reserve nothing, so two
  // articles may both count the same free cell: the answer does not promise room for all of them.
  subscriptions.Add(MSG_DROP_CELL_CHECK,
                    {this, [this](int dropId, Cell cell, int source, const Action<bool>& answer) {
                       bool room = false;
                       const std::vector<DropEntityData> list =
                           drops->TryDrop(kLevel, DropInputDropData::Of(dropId)).dataList;
                       if (list.empty()) room = true;
                       // Each entry is copied, because its source and position are overwritten for
                       // the search.
                       for (DropEntityData data : list) {
                         // Only an article, of kind 1 with a real id and a state other than 2, is
                         // searched a place for; any other entry counts as having room.
                         if (data.dropItemType != 1 || data.tableId < 1 || data.articleState == 2) {
                           room = true;
                           continue;
                         }
                         data.sourceSpriteId = source;
                         data.sourcePosition = cell;
                         if (DropPlaceSearch(treasure).SearchPlaceVector2Int(data, data.Footprint()).found) room = true;
                       }
                       answer(room);
                     }});
  subscriptions.Add(MSG_DROP_LOGIC_Illusory, {this, [this](const DropEntityData& data) { figures.push_back(data); }});
  // From here on the remarks go into one list of texts, so a test can check their order as well as
  // their ids.
  subscriptions.Add(MSG_DROP_ARTICLE_NO_CELL, {this, [this](Cell) { said.push_back("no cell"); }});
  subscriptions.Add(MSG_NORMAL_ARTICLE_KILLED_BY_TIME,
                    {this, [this](int id) { said.push_back(Format("killed {0}", id)); }});
  subscriptions.Add(MSG_NORMAL_ARTICLE_USED, {this, [this](int id, Cell) { said.push_back(Format("used {0}", id)); }});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP,
                    {this, [this](int id) { said.push_back(Format("clicked {0}", id)); }});
}

// The game server is shared and outlives the test, so the two services it was given are taken
// back; the next test would otherwise find those of this one.
DropMapTest::~DropMapTest() {
  GameServer& server = GameServer::GetInstance();
  server.SetSpriteDeadDrop(nullptr);
  server.SetDropDataProxy(nullptr);
}

void DropMapTest::Step(int count) {
  // At least one frame runs, even for a count of 0 or less. Thirty frames make a second, and in
  // each the clock moves before the sprites, then the trees, then the lives are updated.
  for (int i = 0; i < std::max(count, 1); ++i) {
    platform::Clock::Advance(1.0 / 30);
    platform::Clock::BeginFrame();
    registry->Update();
    trees.Update();
    lives.Update();
  }
}

std::vector<Cell> DropMapTest::CellsOf(int tableId) const {
  std::vector<Cell> cells;
  for (const Ptr<BaseSprite>& sprite : registry->GetSprites(tableId)) {
    // A dying sprite can still be in the registry, but it no longer counts as lying on the map.
    if (!sprite->MonitorDead()) cells.push_back(sprite->Coordinate());
  }
  return cells;
}

// Each added sprite gets a life, but only an article gets a tree. When one starts to die, its tree
// and whatever the dead-drop and pending-drop services hold under its id go at once, so that
// nothing more is done for it.
void DropMapTest::OnSpriteChange(int spriteId, SpriteOperator change) {
  if (change == SpriteOperator::Add) {
    if (const auto article = registry->GetSprite<NormalArticle>(spriteId)) trees.AddSprite(spriteId, article);
    lives.AddSprite(spriteId);
  } else if (change == SpriteOperator::Dying) {
    trees.RemoveSprite(spriteId);
    deadDrops->RemoveData(spriteId);
    pending->Remove(spriteId);
  }
}

}  // namespace fern
