/*
 * Holds the saved sprite records of one map, a list per record class, and works on them by two
 * routes. Adding, removing and looping go through a controller, which finds the tool that wraps
 * the right list. Saving, the search by cell and the statistics read the lists directly.
 * VisitLists names the lists for both the constructor, which registers them with the controller,
 * and ListFields, which saves them.
 */
#include "sprites/data/sprite_archive_data.h"

#include <algorithm>

#include "base/lists.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "map/global_grid.h"
#include "merge/normal_article_data.h"
#include "persistence/levels/archive_data_controller.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/data/thunder_article_data.h"

namespace fern {
namespace {

using namespace GameConstants;

// Gives the controller one interface to a list of a particular record class. It holds a reference
// and not a copy, so the list must outlive the tool. This is also why an archive cannot be copied:
// the copy's controller would still work on the first archive's lists.
template <class Record>
class SpriteArchiveTool : public Object, public ISpriteArchiveTool {
 public:
  explicit SpriteArchiveTool(std::vector<Ptr<Record>>& records) : list(records) {}

  // The cast relies on the controller choosing the tool by the record's class, so that Record is
  // what the pointer really refers to.
  void AddData(const Ptr<BaseSpriteData>& record) override { list.insert(PlaceOf(*record), record.Cast<Record>()); }
  void RemoveData(const Ptr<BaseSpriteData>& record) override { RemoveFirst(list, record.Cast<Record>()); }
  int Count() const override { return fern::Count(list); }
  Ptr<BaseSpriteData> GetData(int index) const override { return list.at(index); }

 private:
  // Bubbles stay in the order of their ids, a new one after its equals.
  auto PlaceOf([[maybe_unused]] const BaseSpriteData& record) const {
    // The search needs a list that is already sorted by id. With ids 3, 5, 5 and 8, a new 5 goes
    // in at index 3, just before the 8. The choice is made at compile time, so the other record
    // classes need no order.
    if constexpr (std::is_same_v<Record, BubbleSpriteData>) {
      return std::ranges::upper_bound(list, record.ID, {}, [](const Ptr<Record>& filed) { return filed->ID; });
    } else {
      return list.end();
    }
  }

  std::vector<Ptr<Record>>& list;
};

// Adds registration by record type to the controller, whose dictionary of tools it fills.
class SpriteArchiveDataController : public ArchiveDataController {
 public:
  template <class Record>
  void Serve(std::vector<Ptr<Record>>& list) {
    // The key is the record's class, the same type index by which SpriteDataList asks for one
    // list.
    ToolDic.Add(typeid(Record), Make<SpriteArchiveTool<Record>>(list));
  }
};

TableRow RowOf(const CharacterSpriteData& creature) { return {"table_creature", creature.ID}; }

// A worker is a person and nothing else.
bool IsWorker(const CharacterSpriteData& creature) {
  // The whole value is compared, so a type that has the person bit and another bit besides is no
  // worker here, though GetWorkerCount counts it.
  return RowOf(creature).Long("CreatureType", 0) == SPRITE_CHARACTER_PERSON;
}

}  // namespace

// In the order in which a map rebuilds its sprites.
template <class Visit>
void SpriteArchiveData::VisitLists(Visit visit) {
  visit("normalDataList", NormalDataList);
  visit("bubbleDataList", BubbleDataList);
  visit("characterDataList", CharacterDataList);
  visit("thunderDataList", ThunderDataList);
  visit("purpleBallList", PurpleBallList);
  visit("parcelList", ParcelList);
  visit("airBalloonList", AirBalloonList);
}

SpriteArchiveData::SpriteArchiveData() {
  const auto controller = Make<SpriteArchiveDataController>();
  // The generic lambda is compiled once for each list type, which lets Serve deduce the record
  // class. The lists are still empty, but the references stay good because the lists are members
  // of this object.
  VisitLists([&](std::string_view, auto& list) { controller->Serve(list); });
  archiveDataController = controller;
}

// Defined here, where the includes complete classes that the header only declares.
SpriteArchiveData::~SpriteArchiveData() = default;

void SpriteArchiveData::ListFields(FieldList& fields) {
  VisitLists([&](std::string_view key, auto& list) { fields.Add(key, list); });
}

void SpriteArchiveData::AddData(const Ptr<BaseSpriteData>& spriteData) { archiveDataController->AddData(spriteData); }

void SpriteArchiveData::RemoveData(const Ptr<BaseSpriteData>& spriteData) {
  archiveDataController->RemoveData(spriteData);
}

void SpriteArchiveData::SaveData(const std::vector<Ptr<BaseSprite>>& spriteList) {
  for (const Ptr<BaseSprite>& sprite : spriteList) {
    // Without this, the record of a dead sprite would stay in its list and be saved with the
    // others.
    if (sprite->MonitorDead()) RemoveData(sprite->Record());
  }
}

Generator<Ptr<BaseSpriteData>> SpriteArchiveData::SpriteDataList() const {
  return archiveDataController->SpriteDataList();
}

Generator<Ptr<BaseSpriteData>> SpriteArchiveData::SpriteDataList(std::type_index type) const {
  return archiveDataController->SpriteDataList(type);
}

std::vector<Ptr<BaseSpriteData>> SpriteArchiveData::GetCoordSpriteData(Cell cell) const {
  const auto isThere = [cell](const BaseSpriteData& record) {
    // Positions are compared as cells, so a record need not stand at the exact centre to be found.
    return GlobalGrid::ConvertWorldToCell(record.Position()) == cell;
  };
  std::vector<Ptr<BaseSpriteData>> found;
  for (const Ptr<NormalArticleData>& article : NormalDataList) {
    if (isThere(*article)) found.push_back(article);
  }
  for (const Ptr<BubbleSpriteData>& bubble : BubbleDataList) {
    if (!bubble->Normal && isThere(*bubble)) found.push_back(bubble);
  }
  return found;
}

int SpriteArchiveData::GetWorkerCount() const {
  return static_cast<int>(std::ranges::count_if(CharacterDataList, [](const Ptr<CharacterSpriteData>& creature) {
    // Tests the bit alone, so a person that is also something else counts. The fallback 0 has no
    // bits and is never counted.
    return (RowOf(*creature).Long("CreatureType", 0) & SPRITE_CHARACTER_PERSON) != 0;
  }));
}

// Counts the whole list, with bubbles that are stuck or still waiting to appear.
int SpriteArchiveData::suspension() const { return Count(BubbleDataList); }

int SpriteArchiveData::workerenergy() const {
  int sum = 0;
  for (const Ptr<CharacterSpriteData>& creature : CharacterDataList) {
    if (IsWorker(*creature)) sum += creature->SP;
  }
  return sum;
}

// Adds up the table's stamina where workerenergy adds up the saved one. Two workers with 10 and 15
// in their rows, and 4 and 15 saved, give 25 here and 19 there. A row without the value adds 0.
int SpriteArchiveData::workerenergy_max() const {
  int sum = 0;
  for (const Ptr<CharacterSpriteData>& creature : CharacterDataList) {
    if (IsWorker(*creature)) sum += RowOf(*creature).Int("SP", 0);
  }
  return sum;
}

// These are articles whose state is a big bubble, not records from BubbleDataList, so suspension
// does not include them.
int SpriteArchiveData::newbubble() const {
  return static_cast<int>(std::ranges::count_if(NormalDataList, [](const Ptr<NormalArticleData>& article) {
    return article->articleStateType == ARTICLE_STATE_BUBBLE_BIG;
  }));
}

}  // namespace fern
