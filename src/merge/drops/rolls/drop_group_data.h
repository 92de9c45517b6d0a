#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace fern {

// The rows of one repository of a drop id. Its own columns are read from its first row.
class DropSpecificRespositoriesOneData {
 public:
  DropSpecificRespositoriesOneData(std::string tableKey, int respositories);

  const std::string& TableKey() const { return tableKey; }
  int Respositories() const { return respositories; }
  int Priority() const { return priority; }
  float Probability() const { return probability; }
  int ExcludeRepeat() const { return excludeRepeat; }
  const std::vector<std::string>& KeyList() const { return keyList; }

  void SetPriority(int value) { priority = value; }
  void AddKey(const std::string& key) { keyList.push_back(key); }

 private:
  std::string tableKey;
  int respositories = 0;
  int priority = 0;
  float probability = 0;
  int excludeRepeat = 0;
  std::vector<std::string> keyList;
};

// All the repositories of one drop id, in the order in which the table first names them.
class DropSpecificOneData {
 public:
  DropSpecificOneData() = default;

  void Add(const std::string& key, int respositories);
  const std::vector<int>& GetRespositoriesList() const { return respositoriesList; }
  // Null for a repository that the drop id lacks.
  const DropSpecificRespositoriesOneData* GetRespositoriesData(int respositories) const;
  int TotalPriority() const { return totalPriority; }

 private:
  OrderedMap<int, DropSpecificRespositoriesOneData> respositoriesDic;
  std::vector<int> respositoriesList;
  int totalPriority = 0;
};

// The drop table by drop id, built on the first question and kept for the map's life.
class DropGroupData {
 public:
  static constexpr const char* tableName = "table_drop";

  // Null for a drop id without rows.
  const DropSpecificOneData* GetSpecificOne(int dropId);

 private:
  void Init();

  OrderedMap<int, DropSpecificOneData> specificOneDic;
};

}  // namespace fern
