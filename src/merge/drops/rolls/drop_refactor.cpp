/*
 * Rolls a drop id in stages: repositories are chosen, rows are drawn inside them, and each row key
 * becomes a record. Keys are gathered for the whole roll before the first record is made. Rows of
 * the group type go through the filter, which gets the list to add to, and other records are
 * appended directly. The index of the table is shared by reference and must outlive the roller.
 */
#include "merge/drops/rolls/drop_refactor.h"

#include <algorithm>

#include "config/table_row.h"
#include "core/logger.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/rolls/drop_group_data.h"
#include "platform/app/random.h"

namespace fern {
namespace {

using platform::Random;

// The engine's draw leaves out its upper bound.
int Inclusive(int low, int high) { return Random::Range(low, high + 1); }

}  // namespace

// Draws how many rows to take from the range on the repository's first row, then picks them one by
// one. The list can grow by fewer than that number, since a pick may come back empty.
void DropSpecificItemCheck::CheckItem(const DropSpecificRespositoriesOneData& repository,
                                      std::vector<std::string>& keys) const {
  const TableRow first(DropGroupData::tableName, repository.TableKey());
  const int count = Inclusive(first.Int("RandomMin"), first.Int("RandomMax"));
  if (count < 1) return;
  int total = 0;
  const std::vector<int> weights = CalculatePriority(repository, total);
  std::unordered_set<std::string> excluded;
  for (int i = 0; i < count; ++i) {
    // The total stays the same after a row is excluded. With weights 3 and 1 and the first row
    // already taken, a roll of 2 finds no row, as the walk only reaches 1.
    std::string key = RandomItem(repository, weights, excluded, total);
    // Has to come before the key is moved into the list, which would leave nothing to remember.
    if (repository.ExcludeRepeat() != 0) excluded.insert(key);
    if (!key.empty()) keys.push_back(std::move(key));
  }
}

// Weights are kept as they stand in the table, because RandomItem gives -1 a meaning of its own.
// Only the total leaves negative ones out.
std::vector<int> DropSpecificItemCheck::CalculatePriority(const DropSpecificRespositoriesOneData& repository,
                                                          int& total) const {
  std::vector<int> weights;
  total = 0;
  for (const std::string& key : repository.KeyList()) {
    const int weight = TableRow(DropGroupData::tableName, key).Int("Priority");
    weights.push_back(weight);
    total += std::max(0, weight);
  }
  return weights;
}

// Walks the rows in table order, adding up weights until the sum reaches the roll. With weights 3
// and 1, a roll of 4 passes the first row at 3 and stops at the second.
std::string DropSpecificItemCheck::RandomItem(const DropSpecificRespositoriesOneData& repository,
                                              const std::vector<int>& weights,
                                              const std::unordered_set<std::string>& excluded, int total) const {
  const int roll = Inclusive(0, total);
  int sum = 0;
  const std::vector<std::string>& keys = repository.KeyList();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (repository.ExcludeRepeat() != 0 && excluded.contains(keys[i])) continue;
    const int weight = weights[i];
    // Such a row is taken as soon as the walk gets to it, whatever the roll. With weights 2, -1
    // and 5, a roll of 2 gives the first row, a roll of 3 the second, and the third is not
    // reached.
    if (weight == -1) return keys[i];
    if (weight < 1) continue;
    sum += weight;
    if (sum >= roll) return keys[i];
  }
  return {};
}

// At most one repository comes out of this. The total is the sum of the same priorities that the
// walk adds up, so the walk ends on a repository whenever the total is positive.
void DropSpecificRespositoriesCheck::CheckDropRespositoriesUseRespositoriesPriority(
    const DropSpecificOneData& drop, std::vector<std::string>& keys) const {
  const int total = drop.TotalPriority();
  // Drawn before the total is checked, so a drop id without priorities uses up a random number as
  // well.
  const int roll = Inclusive(0, total);
  if (total < 1) return;
  int sum = 0;
  for (const int number : drop.GetRespositoriesList()) {
    const DropSpecificRespositoriesOneData& repository = *drop.GetRespositoriesData(number);
    if (repository.Priority() < 1) continue;
    sum += repository.Priority();
    if (sum >= roll) {
      dropSpecificItemCheck.CheckItem(repository, keys);
      return;
    }
  }
}

// Each repository gets a draw of its own, so several can hit in one roll, or none. One that was
// already chosen by weight can be chosen here again.
void DropSpecificRespositoriesCheck::CheckDropRespositoriesUseProbability(const DropSpecificOneData& drop,
                                                                          std::vector<std::string>& keys) const {
  for (const int number : drop.GetRespositoriesList()) {
    const DropSpecificRespositoriesOneData& repository = *drop.GetRespositoriesData(number);
    if (Random::Value() <= repository.Probability()) dropSpecificItemCheck.CheckItem(repository, keys);
  }
}

void DropSpecificRespositoriesCheck::Drop(const DropSpecificOneData& drop, std::vector<std::string>& keys) const {
  CheckDropRespositoriesUseRespositoriesPriority(drop, keys);
  CheckDropRespositoriesUseProbability(drop, keys);
}

std::vector<DropEntityData> DropRefactor::Drop(int dropId, const DropInputDropData& input) {
  std::vector<DropEntityData> list;
  const DropSpecificOneData* drop = dropGroupData.GetSpecificOne(dropId);
  if (!drop) {
    Logger::LogError("Drop id is null:", dropId);
    return list;
  }
  std::vector<std::string> keys;
  dropSpecificRespositoriesCheck.CheckDropRespositoriesUseRespositoriesPriority(*drop, keys);
  dropSpecificRespositoriesCheck.CheckDropRespositoriesUseProbability(*drop, keys);
  for (const std::string& key : keys) DropInstance(key, input, list);
  return list;
}

// The item type is read here only to choose the branch; Instance reads the row again for the
// record itself.
void DropRefactor::DropInstance(const std::string& key, const DropInputDropData& input,
                                std::vector<DropEntityData>& list) {
  const TableRow row(DropGroupData::tableName, key);
  const int repository = row.Int("Respositories");
  const int64_t itemType = row.Long("ItemType", 0);
  DropEntityData data = Instance(key, repository, input);
  if (itemType == DropFilter::dropGroup) {
    dropFilter.Filter(data, list);
  } else {
    list.push_back(std::move(data));
  }
}

// Also used by the preview of chances, which therefore draws a count too. What the row does not
// say, such as the source and the target character, comes from the input.
DropEntityData DropRefactor::Instance(const std::string& key, int respositories, const DropInputDropData& input) {
  const TableRow row(DropGroupData::tableName, key);
  const int64_t itemType = row.Long("ItemType", 0);
  const int articleId = row.Int("ArticleId");
  const int productMin = row.Int("ProductMin");
  const int productMax = row.Int("ProductMax");
  const int articleState = row.Int("ArticleState");
  const int placeType = row.Int("PlaceType");
  const int bubbleId = row.Int("BubbleId");
  const int bubbleBigId = row.Int("BubbleBigId");
  const int bubbleBollId = row.Int("BubbleBollId");
  const int levelId = row.Int("LevelID");
  // Both ends can come up: a row with 2 and 4 gives 2, 3 or 4.
  const int count = Inclusive(productMin, productMax);

  DropEntityData data(input.sourceSpriteId, input.sourceType, input.sourcePosition, input.variable,
                      input.targetCharacterId);
  data.DropItem(itemType, articleId, count);
  data.DropState(static_cast<DropPlaceType>(placeType), articleState);
  data.bubbleId = bubbleId;
  data.bubbleBigId = bubbleBigId;
  data.bubbleBollId = bubbleBollId;
  data.msgData = input.msgData;
  data.drop_tableId = key;
  data.toLevelId = levelId;
  data.respositories = respositories;
  return data;
}

}  // namespace fern
