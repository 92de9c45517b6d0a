/*
 * Checks how saved sprite records are filed, read back and queried, and how time spent away is
 * replayed to whatever wants it. The archive tests file records through one helper and compare the
 * order of a walk, which comes from the record's class and its place within that class's list. A
 * round trip runs through a shared tree node: the first archive syncs into it and a second one
 * loads from it. The acceleration tests use a fake that logs its calls and stops asking after a
 * set number of steps.
 */
#include <gmock/gmock.h>

#include "ai/functions/ai_function.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "map/global_grid.h"
#include "merge/normal_article_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/life/sprite_accelerate.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The record gets its table id and world position before it is filed, so the archive never sees a
// half-filled one. It is returned so that a test can change it afterwards; the archive holds the
// same object, which is why setting SP after filing still shows.
template <class Record>
Ptr<Record> File(SpriteArchiveData& archive, int tableId, Cell cell = {}) {
  const auto record = Make<Record>();
  record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
  archive.AddData(record);
  return record;
}

std::vector<int> Walk(const SpriteArchiveData& archive) {
  std::vector<int> ids;
  for (const Ptr<BaseSpriteData>& record : archive.SpriteDataList()) ids.push_back(record->ID);
  return ids;
}

TEST(SpriteArchiveData, FilesRecordsByClassAndLetsAWalkRemoveThem) {
  SpriteArchiveData archive;
  File<CharacterSpriteData>(archive, 41);
  File<NormalArticleData>(archive, 21);
  File<FlotageSpriteData>(archive, 99);
  File<NormalArticleData>(archive, 22);
  for (const int bubble : {7, 3, 5}) File<BubbleSpriteData>(archive, bubble);
  const auto secondSeven = File<BubbleSpriteData>(archive, 7);
  // Articles come first, then bubbles, then characters, each list read from its back. Bubbles are
  // kept by id, not by arrival: 7, 3, 5, 7 is stored as 3, 5, 7, 7 with the second 7 last. The
  // flotage record 99 does not turn up in the walk.
  EXPECT_THAT(Walk(archive), ElementsAre(22, 21, 7, 7, 5, 3, 41));
  EXPECT_EQ(archive.BubbleDataList.back(), secondSeven);

  // Records are removed while the loop still runs over the list for their class, so that list must
  // not be disturbed by RemoveData.
  for (const Ptr<BaseSpriteData>& record : archive.SpriteDataList(typeid(BubbleSpriteData))) archive.RemoveData(record);
  EXPECT_THAT(Walk(archive), ElementsAre(22, 21, 41));
}

TEST(SpriteArchiveData, ComesBackFromTheArchiveAndStillFiles) {
  const auto root = Make<NVSObjectNode>("map");
  SpriteArchiveData saved;
  saved.Init(root, "spriteArchiveData");
  saved.LoadArchive();
  File<CharacterSpriteData>(saved, 41, {2, 3})->SP = 6;
  const auto item = Make<BubbleItemData>();
  item->ArticleData = Make<NormalArticleData>();
  item->ArticleData->coin = 12;
  File<BubbleSpriteData>(saved, 1)->AddData(item);
  // Must come before the second archive loads, since the two share nothing but the root node.
  saved.SyncData();

  SpriteArchiveData loaded;
  loaded.Init(root, "spriteArchiveData");
  loaded.LoadArchive();
  File<CharacterSpriteData>(loaded, 42);
  EXPECT_THAT(Walk(loaded), ElementsAre(1, 42, 41));
  EXPECT_EQ(loaded.CharacterDataList[0]->SP, 6);
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell(loaded.CharacterDataList[0]->Position()), Cell(2, 3));
  EXPECT_EQ(loaded.BubbleDataList[0]->ItemDataList.at(0)->ArticleData->coin, 12);
}

TEST(SpriteArchiveData, AnswersForOneCellAndCountsWorkers) {
  LoadTables();
  // 901 and 902 share the bit 1048576 (5242880 is 4194304 + 1048576), 903 lacks it and 904 has no
  // row, so two workers are counted.
  SetRows("table_creature", "id,CreatureType,SP\n901,1048576,8\n902,5242880,9\n903,2097152,7");
  SpriteArchiveData archive;
  for (const int creature : {901, 902, 903, 904}) File<CharacterSpriteData>(archive, creature)->SP = 3;
  EXPECT_EQ(archive.GetWorkerCount(), 2);
  // Energy is not summed over the workers: the answer is 3, not 6, and the maximum is 8 from row
  // 901, not 17.
  EXPECT_EQ(archive.workerenergy(), 3);
  EXPECT_EQ(archive.workerenergy_max(), 8);

  const Ptr<BaseSpriteData> article = File<NormalArticleData>(archive, 21, {1, 1});
  File<NormalArticleData>(archive, 21, {1, 2});
  File<BubbleSpriteData>(archive, 1, {1, 1});
  const auto stuck = File<BubbleSpriteData>(archive, 1, {1, 1});
  // Of the two bubbles in the cell, the one that is not normal is answered, next to the article.
  stuck->Normal = false;
  EXPECT_THAT(archive.GetCoordSpriteData({1, 1}), ElementsAre(article, Ptr<BaseSpriteData>(stuck)));
}

// Wants so many steps.
struct Timer : Object, IAccelerateElapseTime {
  explicit Timer(size_t steps) : wanted(steps) {}
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override {
    calls.emplace_back(isBegin, elapseTime, step);
    return calls.size() < wanted;
  }

  size_t wanted;
  std::vector<std::tuple<bool, int, int>> calls;
};

TEST(SpriteAccelerate, StepsTimeAwayInSlicesUntilEachHasHadEnough) {
  const auto slow = Make<Timer>(9);
  const auto quick = Make<Timer>(1);
  SpriteAccelerateElapseTime::ElapseTime({slow, quick}, -3);
  EXPECT_THAT(slow->calls, IsEmpty());
  SpriteAccelerateElapseTime::ElapseTime({slow, quick}, 12);
  // Each call gets the time still left and the slice to take: 12 - 5 = 7, 7 - 5 = 2, and the last
  // slice shrinks to 2. The negative time before it caused no call.
  EXPECT_THAT(slow->calls, ElementsAre(std::tuple(true, 12, 5), std::tuple(false, 7, 5), std::tuple(false, 2, 2)));
  EXPECT_EQ(quick->calls.size(), 1u);
}

TEST(SpriteAccelerate, LeavesFinishedItemsAloneUntilTheNextAbsence) {
  SpriteAccelerate sprite;
  EXPECT_FALSE(sprite.AccelerateElapseTime(true, 5, 5));
  Timer quick(1);
  Timer slow(2);
  sprite.AddAccelerateItem(quick);
  sprite.AddAccelerateItem(slow);
  EXPECT_TRUE(sprite.AccelerateElapseTime(true, 20, 5));
  // The first round was true because slow wanted more. Now slow has had its two calls and quick is
  // skipped, so nobody is left to ask. A call with isBegin set starts everyone afresh, quick
  // included.
  EXPECT_FALSE(sprite.AccelerateElapseTime(false, 15, 5));
  EXPECT_EQ(quick.calls.size(), 1u);
  sprite.AccelerateElapseTime(true, 5, 5);
  EXPECT_EQ(quick.calls.size(), 2u);
}

}  // namespace
}  // namespace fern
