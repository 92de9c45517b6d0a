#pragma once

#include <string>

#include "base/ordered_map.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// The merges made on one map.
class LevelStatisticData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int levelId = 0;
  int article_fuse_times_operation = 0;  // by the player's hand
  int article_fuse_times_auto = 0;       // all of them
  int article_three_fuse = 0;
  int article_five_fuse = 0;
  int creature_fuse_times_operation = 0;
  int creature_fuse_times_auto = 0;
  int creature_three_fuse = 0;
  int creature_five_fuse = 0;
};

class LevelStatisticDataList : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  // Made on first use.
  LevelStatisticData& GetLevelData(int levelId);

  StorageList<Ptr<LevelStatisticData>> datas;  // in the order in which the maps were first merged on
};

// What the player has merged on each map.
class LevelStatisticProxy : public StorageOf<LevelStatisticDataList> {
 public:
  // An automatic merge is one that followed another by itself.
  void OnArticleMerge(int levelId, int v, bool isAuto);
  void OnCreatureMerge(int levelId, int v);

  // The counters under the names by which analytics reports them, in its order.
  OrderedMap<std::string, int> MergeCounters(int levelId);

 protected:
  void FirstCreateData() override { data->datas.clear(); }
};

}  // namespace fern
