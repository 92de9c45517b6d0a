#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "merge/drops/filters/drop_filter.h"

namespace fern {

class DropGroupData;
class DropSpecificOneData;
class DropSpecificRespositoriesOneData;
struct DropEntityData;
struct DropInputDropData;

// Picks rows inside one repository by their weights.
class DropSpecificItemCheck {
 public:
  // Appends up to a drawn number of row keys.
  void CheckItem(const DropSpecificRespositoriesOneData& repository, std::vector<std::string>& keys) const;
  // The weight of each row, and their sum with the negative ones left out.
  std::vector<int> CalculatePriority(const DropSpecificRespositoriesOneData& repository, int& total) const;
  // One row, or an empty key when the walk passes them all.
  std::string RandomItem(const DropSpecificRespositoriesOneData& repository, const std::vector<int>& weights,
                         const std::unordered_set<std::string>& excluded, int total) const;
};

// Chooses the repositories of one roll: one by weight, then each by its own chance.
class DropSpecificRespositoriesCheck {
 public:
  void CheckDropRespositoriesUseRespositoriesPriority(const DropSpecificOneData& drop,
                                                      std::vector<std::string>& keys) const;
  void CheckDropRespositoriesUseProbability(const DropSpecificOneData& drop, std::vector<std::string>& keys) const;
  void Drop(const DropSpecificOneData& drop, std::vector<std::string>& keys) const;

 private:
  DropSpecificItemCheck dropSpecificItemCheck;
};

// Rolls a drop id into records.
class DropRefactor {
 public:
  explicit DropRefactor(DropGroupData& index) : dropGroupData(index) {}

  // Logs and gives nothing for a drop id without rows.
  std::vector<DropEntityData> Drop(int dropId, const DropInputDropData& input);
  void DropInstance(const std::string& key, const DropInputDropData& input, std::vector<DropEntityData>& list);
  // The record of one row of the drop table, with its count drawn.
  static DropEntityData Instance(const std::string& key, int respositories, const DropInputDropData& input);

 private:
  DropGroupData& dropGroupData;
  DropSpecificRespositoriesCheck dropSpecificRespositoriesCheck;
  DropFilter dropFilter;
};

}  // namespace fern
