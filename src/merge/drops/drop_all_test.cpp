#include "merge/drops/drop_all_test.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "merge/drops/rolls/drop_data_probability.h"
#include "merge/drops/rolls/drop_group_data.h"
#include "platform/app/random.h"

namespace fern {

namespace {

constexpr char kDropChange[] = "table_drop_change";

}  // namespace

std::vector<DropEntityData> DropAllTest::Drop(const DropInputDropData& input) const {
  // The drop id, then each id that a level from 100 to 249 puts in its place, once.
  std::vector<int> ids{input.dropId};
  const TableRow change(kDropChange, input.dropId);
  for (int level = 100; level < 250; ++level) {
    // Without a row of its own, or a level's cell, the drop stands for itself.
    const std::string column = Format("Level{0}", level);
    const int given = change && change.Get(column) ? change.Int(column, 0) : 0;
    const int replacement = given >= 1 ? given : input.dropId;
    if (replacement != input.dropId && std::ranges::find(ids, replacement) == ids.end()) ids.push_back(replacement);
  }

  std::vector<DropEntityData> list;
  for (const int id : ids) {
    const std::vector<std::string>* keys = DropTableData::SetDropKeyList(id);
    // An id without rows ends the listing at once, and the caller gets what the ids before it
    // gave. A single bad key further down is only skipped.
    if (!keys || keys->empty()) {
      Logger::LogError("Data is null:", id);
      return list;
    }
    for (const std::string& key : *keys) {
      const TableRow row(DropGroupData::tableName, key);
      if (!row) {
        Logger::LogError("Drop id is invalid:", key);
        continue;
      }
      const int articleId = row.Int("ArticleId", 0);
      // A row that names an article takes its kind from the sprite table; its own ItemType counts
      // only when ArticleId is below 1.
      const int64_t itemType =
          articleId >= 1 ? TableRow("table_sprite", articleId).Long("Type", 0) : row.Long("ItemType", 0);
      DropEntityData data(input.sourceSpriteId, input.sourceType, input.sourcePosition, input.variable,
                          input.targetCharacterId);
      // With ProductMin 2 and ProductMax 4 the call is Range(2, 5), the added one being there so
      // that 4 can come up too.
      data.DropItem(itemType, articleId,
                    platform::Random::Range(row.Int("ProductMin", 0), row.Int("ProductMax", 0) + 1));
      data.DropState(static_cast<DropPlaceType>(row.Int("PlaceType", 0)), row.Int("ArticleState", 0));
      data.bubbleId = row.Int("BubbleId", -1);
      data.bubbleBigId = row.Int("BubbleBigId", -1);
      data.bubbleBollId = row.Int("BubbleBollId", -1);
      list.push_back(data);
    }
  }
  return list;
}

}  // namespace fern
