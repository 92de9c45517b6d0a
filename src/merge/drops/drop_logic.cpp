/*
 * Turns drop requests into records and passes them on. Roll swaps the drop id for the level's own,
 * lets DropRefactor roll it and takes out the discarded articles; TryDrop returns that list, while
 * Drop and MergeDrop hand each record to DropFactory. The factory's entities find a place and come
 * back through the Notify methods, which raise the events that listeners have joined. The preview
 * takes the same path with DropDataProbability in place of the roll.
 */
#include "merge/drops/drop_logic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/format.h"
#include "base/numbers.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "merge/drops/drop_all_test.h"
#include "merge/drops/entities/drop_factory.h"
#include "merge/drops/filters/drop_filter.h"
#include "merge/drops/rolls/drop_data_probability.h"
#include "merge/drops/rolls/drop_group_data.h"
#include "merge/drops/rolls/drop_refactor.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr const char* dropChangeTable = "table_drop_change";

}  // namespace

// Members are built in the order of their declaration, so dropGroupData must stay declared ahead
// of dropRefactor and dropDataProbability, which are handed a reference to it.
DropLogic::DropLogic(const Ptr<TreasureProxy>& map)
    : dropGroupData(std::make_unique<DropGroupData>()),
      dropRefactor(std::make_unique<DropRefactor>(*dropGroupData)),
      dropFactory(std::make_unique<DropFactory>(*this, map)),
      dropDataProbability(std::make_unique<DropDataProbability>(*dropGroupData)) {}

// Defined here because the header only forward-declares the types that the unique_ptrs must
// delete.
DropLogic::~DropLogic() = default;

int DropLogic::ConfirmDropId(int levelId, int dropId) {
  const TableRow row(dropChangeTable, dropId);
  const std::string column = Format("Level{0}", levelId);
  // Level 120 reads the column Level120. A missing row, a missing cell or a number below 1 leaves
  // the drop id as it was.
  if (!row || !row.Get(column)) return dropId;
  const int replacement = row.Int(column);
  return replacement >= 1 ? replacement : dropId;
}

std::vector<DropEntityData> DropLogic::Roll(int levelId, const DropInputDropData& input) {
  std::vector<DropEntityData> list = dropRefactor->Drop(ConfirmDropId(levelId, input.dropId), input);
  DropDiscardType::DiscardArticle(list);
  return list;
}

TryDropData DropLogic::TryDrop(int levelId, const DropInputDropData& input) { return {Roll(levelId, input)}; }

fern::DropProbability DropLogic::DropProbability(int levelId, const DropInputDropData& input) {
  fern::DropProbability preview = dropDataProbability->Drop(ConfirmDropId(levelId, input.dropId), input);
  DropDiscardType::DiscardArticle(preview.dataList);
  return preview;
}

void DropLogic::Drop(int levelId, const DropInputDropData& input) {
  for (const DropEntityData& data : Roll(levelId, input)) DropItem(data);
}

void DropLogic::DropItem(const DropEntityData& data) {
  // Records can also come straight from a caller, without passing through Roll, so the discard
  // test is made here too.
  if (DropDiscardType::DiscardArticle(data)) return;
  dropFactory->Drop(data);
}

void DropLogic::MergeDrop(int levelId, int mergeId, int combinIndex, const DropInputDropData& input) {
  // Roll has already taken out the discarded articles, so the records go straight to the factory.
  for (const DropEntityData& data : Roll(levelId, input)) dropFactory->MergeDrop(mergeId, combinIndex, data);
}

void DropLogic::MergeDrop(int mergeId, int combinIndex, const DropEntityData& data) {
  dropFactory->MergeDrop(mergeId, combinIndex, data);
}

void DropLogic::DropAllTest(int /*levelId*/, int dropId) {
  std::vector<DropEntityData> list = fern::DropAllTest().Drop(DropInputDropData(-1, 1, Cell(0, 0), -1, -1, dropId));
  DropDiscardType::DiscardArticle(list);
  for (const DropEntityData& data : list) DropItem(data);
}

void DropLogic::NotifyDropArticleEvent(int mergeId, const DropEntityData& data, bool isFromMerge) const {
  if (DropArticleEvent) DropArticleEvent(mergeId, data, isFromMerge);
}

void DropLogic::NotifyDropMonsterEvent(const DropEntityData& data) const {
  if (DropMonsterEvent) DropMonsterEvent(data);
}

void DropLogic::NotifyDropBubbleEvent(DropEntityData data) const {
  // Without a listener no random numbers are drawn.
  if (!DropBubbleEvent) return;
  const int roll = platform::Random::Range(1, 10000);
  // The remainder picks one of twelve directions, 30 degrees apart: a roll of 4321 leaves 1, which
  // is 30 degrees. The record came in by value, so the shift does not reach the caller's copy.
  const float radians = static_cast<float>(roll % 12 * 30) * kRadiansPerDegree;
  const float distance = platform::Random::Value();
  data.createPosition += Vec3(std::cos(radians), std::sin(radians), 0) * distance;
  DropBubbleEvent(data);
}

void DropLogic::NotifyDropCloudEvent(const DropEntityData& data) const {
  if (DropCloudEvent) DropCloudEvent(data);
}

void DropLogic::NotifyDropPurpleBallEvent(const DropEntityData& data) const {
  if (DropPurpleBallEvent) DropPurpleBallEvent(data);
}

void DropLogic::NotifyDropAirBalloonEvent(const DropEntityData& data) const {
  if (DropAirBalloonEvent) DropAirBalloonEvent(data);
}

bool DropLogic::NotifyDropToLevel(const DropEntityData& data) const {
  // The answer matters to the entities: on true they stop, on false they go on to place the thing
  // on this map.
  return DropToLevelEvent ? DropToLevelEvent(data) : false;
}

}  // namespace fern
