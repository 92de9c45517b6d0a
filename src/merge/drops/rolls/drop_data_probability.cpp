/*
 * Works out what a drop id can give without choosing between its rows: the chance of a repository
 * is multiplied by the share of each row inside it, and each row then becomes a record that
 * carries the product. The weights come from the same function as in the real roll, so a change
 * there changes the preview as well. A separate static index lists the row keys of each drop id
 * and is filled on first use.
 */
#include "merge/drops/rolls/drop_data_probability.h"

#include <algorithm>

#include "base/parse.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/rolls/drop_group_data.h"
#include "merge/drops/rolls/drop_refactor.h"

namespace fern {

// Splits the repository's chance among its rows by weight. With a chance of 0.5 and weights 3 and
// 1, the rows get 0.375 and 0.125. The weights run parallel to the key list, so one index serves
// both.
void DropSpecificItemProbability::CheckItem(const DropSpecificRespositoriesOneData& repository, float chance,
                                            std::vector<ItemProbability>& list) const {
  int total = 0;
  const std::vector<int> weights = CalculatePriority(repository, total);
  const std::vector<std::string>& keys = repository.KeyList();
  for (size_t i = 0; i < keys.size(); ++i) {
    // A row that is never drawn by weight shows its repository's whole chance.
    const float share = weights[i] >= 1 && total >= 1 ? static_cast<float>(weights[i]) / total : 1.0f;
    list.push_back({keys[i], share * chance});
  }
}

// The chances follow the weights that the roll itself draws by.
std::vector<int> DropSpecificItemProbability::CalculatePriority(const DropSpecificRespositoriesOneData& repository,
                                                                int& total) const {
  return DropSpecificItemCheck().CalculatePriority(repository, total);
}

// Covers the choice of one repository by weight: a priority of 30 in a total of 100 passes on a
// chance of 0.3. The check on the total also keeps the division from meeting zero. Each listed
// number has its entry in the index, so the lookup is not null.
void DropSpecificRespositoriesProbability::CheckDropRespositoriesUseRespositoriesPriority(
    const DropSpecificOneData& drop, CountRanges& ranges, std::vector<ItemProbability>& list) const {
  const int total = drop.TotalPriority();
  for (const int number : drop.GetRespositoriesList()) {
    const DropSpecificRespositoriesOneData& repository = *drop.GetRespositoriesData(number);
    if (total <= 0 || repository.Priority() <= 0) continue;
    CalculateMinMax(repository, ranges);
    dropSpecificItemProbability.CheckItem(repository, static_cast<float>(repository.Priority()) / total, list);
  }
}

// These chances stand alone and need not add up to 1. A repository with both a priority and a
// probability has its rows listed twice, once for each way, and the entries are not merged.
void DropSpecificRespositoriesProbability::CheckDropRespositoriesUseProbability(
    const DropSpecificOneData& drop, CountRanges& ranges, std::vector<ItemProbability>& list) const {
  for (const int number : drop.GetRespositoriesList()) {
    const DropSpecificRespositoriesOneData& repository = *drop.GetRespositoriesData(number);
    if (repository.Probability() <= 0) continue;
    CalculateMinMax(repository, ranges);
    dropSpecificItemProbability.CheckItem(repository, repository.Probability(), list);
  }
}

void DropSpecificRespositoriesProbability::Drop(const DropSpecificOneData& drop, CountRanges& ranges,
                                                std::vector<ItemProbability>& list) const {
  CheckDropRespositoriesUseRespositoriesPriority(drop, ranges, list);
  CheckDropRespositoriesUseProbability(drop, ranges, list);
}

// The range belongs to the whole repository and is read from the row that first named it; the
// other rows have no say.
void DropSpecificRespositoriesProbability::CalculateMinMax(const DropSpecificRespositoriesOneData& repository,
                                                           CountRanges& ranges) const {
  const TableRow first(DropGroupData::tableName, repository.TableKey());
  ranges.Set(repository.Respositories(), {first.Int("RandomMin"), first.Int("RandomMax")});
}

// An unknown drop id gives an empty result without logging, unlike the real roll. The count ranges
// go straight into the result, while the chances wait in a list until they become records.
fern::DropProbability DropDataProbability::Drop(int dropId, const DropInputDropData& input) {
  fern::DropProbability result;
  const DropSpecificOneData* drop = dropGroupData.GetSpecificOne(dropId);
  if (!drop) return result;
  std::vector<ItemProbability> items;
  dropSpecificRespositoriesProbability.Drop(*drop, result.minMaxDic, items);
  for (const ItemProbability& item : items) DropInstance(item.key, item.probability, input, result.dataList);
  return result;
}

void DropDataProbability::DropInstance(const std::string& key, float chance, const DropInputDropData& input,
                                       std::vector<DropEntityData>& list) const {
  const TableRow row(DropGroupData::tableName, key);
  const int repository = row.Int("Respositories");
  const int64_t itemType = row.Long("ItemType", 0);
  DropEntityData data = DropRefactor::Instance(key, repository, input);
  // Set before the branch, so that the filter too receives a record with its chance.
  data.probaility = chance;
  if (itemType == DropFilter::dropGroup) {
    dropFilter.Probaility(data, list);
  } else {
    list.push_back(std::move(data));
  }
}

namespace {

OrderedMap<int, std::vector<std::string>>& KeysByDrop() {
  static OrderedMap<int, std::vector<std::string>> keys;
  return keys;
}

}  // namespace

void DropTableData::AnalysisTableData() {
  // Once filled, the index is not read again. While it is still empty, each call tries the table
  // anew.
  if (!KeysByDrop().Empty()) return;
  const std::vector<TableRow> rows = TableRow::All(DropGroupData::tableName);
  if (rows.empty()) {
    Logger::LogError("Table not find:table_drop");
    return;
  }
  for (const TableRow& row : rows) {
    if (const std::optional<int> dropId = TryParseInt(row.Get("DropId"))) {
      KeysByDrop().GetOrAdd(*dropId).emplace_back(row.IdText());
    } else {
      Logger::LogError("Invalid data:table_drop     ", row.IdText(), "    DropId");
    }
  }
}

// The index does not change once it is filled, so the pointer stays good for later calls.
const std::vector<std::string>* DropTableData::SetDropKeyList(int dropId) {
  AnalysisTableData();
  return KeysByDrop().Find(dropId);
}

}  // namespace fern
