#pragma once

#include <string>

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// Lifetime counters; they only grow.
class StatisticsData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Merges: those that the player made, all of them, and by size.
  int article_fuse_times_operation = 0;
  int article_fuse_times_auto = 0;
  int article_three_fuse = 0;
  int article_four_fuse = 0;
  int article_five_fuse = 0;
  int creature_fuse_times_operation = 0;
  int creature_fuse_times_auto = 0;
  int creature_three_fuse = 0;
  int creature_five_fuse = 0;

  // The features that these belong to change them in place.
  int homeCureCount = 0;
  int lopTimes = 0;
  int buildingDoneCount = 0;
  int shopBubbleGeneratedCount = 0;
  int airBalloonGenerateCount = 0;
  int clickCropsTimes = 0;
  int cropTimes = 0;
  StorageDictionary<std::string, int> counts;  // how often each marketing event was asked for
  int activityOrderConversion = 0;             // bits: 1 the order button was opened, 2 a conversion was made
  StorageDictionary<int, int> rescueDic;       // the articles whose rescue hint has been shown
};

// Keeps the lifetime counters, for analytics and for things that may happen only so often.
class StatisticProxy : public StorageOf<StatisticsData> {
 public:
  using StorageOf::data;

  // `isAuto`: the merge followed from another in a combo.
  void OnArticleMerage(int count, bool isAuto);
  void OnCreatureMerge(int count);
};

}  // namespace fern
