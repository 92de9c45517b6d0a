#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "merge/drops/filters/drop_filter.h"

namespace fern {

class DropGroupData;
class DropSpecificOneData;
class DropSpecificRespositoriesOneData;
struct DropEntityData;
struct DropInputDropData;
struct DropProbability;

// A row of the drop table and its chance in one roll.
struct ItemProbability {
  std::string key;
  float probability = 0;
};

using CountRanges = OrderedMap<int, std::array<int, 2>>;

// The chance of each row within its repository, by weight.
class DropSpecificItemProbability {
 public:
  void CheckItem(const DropSpecificRespositoriesOneData& repository, float chance,
                 std::vector<ItemProbability>& list) const;
  std::vector<int> CalculatePriority(const DropSpecificRespositoriesOneData& repository, int& total) const;
};

// The chances of the rows of a drop id, by the two ways in which repositories are chosen.
class DropSpecificRespositoriesProbability {
 public:
  void CheckDropRespositoriesUseRespositoriesPriority(const DropSpecificOneData& drop, CountRanges& ranges,
                                                      std::vector<ItemProbability>& list) const;
  void CheckDropRespositoriesUseProbability(const DropSpecificOneData& drop, CountRanges& ranges,
                                            std::vector<ItemProbability>& list) const;
  void Drop(const DropSpecificOneData& drop, CountRanges& ranges, std::vector<ItemProbability>& list) const;
  void CalculateMinMax(const DropSpecificRespositoriesOneData& repository, CountRanges& ranges) const;

 private:
  DropSpecificItemProbability dropSpecificItemProbability;
};

// What a drop id can give and how likely, for the screens that preview rewards. Nothing is dropped.
class DropDataProbability {
 public:
  explicit DropDataProbability(DropGroupData& index) : dropGroupData(index) {}

  fern::DropProbability Drop(int dropId, const DropInputDropData& input);
  void DropInstance(const std::string& key, float chance, const DropInputDropData& input,
                    std::vector<DropEntityData>& list) const;

 private:
  DropGroupData& dropGroupData;
  DropFilter dropFilter;
  DropSpecificRespositoriesProbability dropSpecificRespositoriesProbability;
};

// The rows of each drop id, for the test that drops them all.
class DropTableData {
 public:
  static void AnalysisTableData();
  // Null for a drop id without rows.
  static const std::vector<std::string>* SetDropKeyList(int dropId);
};

}  // namespace fern
