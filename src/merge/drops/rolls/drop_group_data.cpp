/*
 * Sorts the rows of the drop table by drop id and then by repository, so that rolls and previews
 * need not search the table. The first lookup builds everything, and the table's order is kept
 * throughout.
 */
#include "merge/drops/rolls/drop_group_data.h"

#include <algorithm>

#include "config/table_row.h"

namespace fern {

DropSpecificRespositoriesOneData::DropSpecificRespositoriesOneData(std::string key, int repository)
    : tableKey(std::move(key)), respositories(repository) {
  const TableRow row(DropGroupData::tableName, tableKey);
  excludeRepeat = row.Int("ExcludeRepeat");
  probability = row.Float("Probability", 0.0f);
}

// The priority counts once, when the repository first appears. If repository 1 has two rows with
// 30 and repository 2 has one with 70, the total is 100, not 130. A negative priority counts as 0.
void DropSpecificOneData::Add(const std::string& key, int repository) {
  DropSpecificRespositoriesOneData* data = respositoriesDic.Find(repository);
  if (!data) {
    data = &respositoriesDic.Add(repository, DropSpecificRespositoriesOneData(key, repository));
    respositoriesList.push_back(repository);
    const int priority = std::max(0, TableRow(DropGroupData::tableName, key).Int("RespositoriesPriority"));
    data->SetPriority(priority);
    totalPriority += priority;
  }
  // Needed for the first row too, as the constructor does not put its key in the list.
  data->AddKey(key);
}

const DropSpecificRespositoriesOneData* DropSpecificOneData::GetRespositoriesData(int repository) const {
  return respositoriesDic.Find(repository);
}

const DropSpecificOneData* DropGroupData::GetSpecificOne(int dropId) {
  if (specificOneDic.Empty()) Init();
  return specificOneDic.Find(dropId);
}

void DropGroupData::Init() {
  for (const TableRow& row : TableRow::All(tableName)) {
    const std::string key(row.IdText());
    const int dropId = row.Int("DropId");
    const int repository = row.Int("Respositories");
    DropSpecificOneData* drop = specificOneDic.Find(dropId);
    if (!drop) drop = &specificOneDic.Add(dropId, DropSpecificOneData());
    drop->Add(key, repository);
  }
}

}  // namespace fern
