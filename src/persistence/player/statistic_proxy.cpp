/*
 * Counts merges by origin and size, and lists the counters for storage. Nothing is saved here.
 */
#include "persistence/player/statistic_proxy.h"

namespace fern {

void StatisticsData::ListFields(FieldList& fields) {
  fields.Add("article_fuse_times_operation", article_fuse_times_operation);
  fields.Add("article_fuse_times_auto", article_fuse_times_auto);
  fields.Add("article_three_fuse", article_three_fuse);
  fields.Add("article_four_fuse", article_four_fuse);
  fields.Add("article_five_fuse", article_five_fuse);
  fields.Add("creature_fuse_times_operation", creature_fuse_times_operation);
  fields.Add("creature_fuse_times_auto", creature_fuse_times_auto);
  fields.Add("creature_three_fuse", creature_three_fuse);
  fields.Add("creature_five_fuse", creature_five_fuse);
  fields.Add("homeCureCount", homeCureCount);
  fields.Add("lopTimes", lopTimes);
  fields.Add("buildingDoneCount", buildingDoneCount);
  fields.Add("shopBubbleGeneratedCount", shopBubbleGeneratedCount);
  fields.Add("airBalloonGenerateCount", airBalloonGenerateCount);
  fields.Add("clickCropsTimes", clickCropsTimes);
  fields.Add("cropTimes", cropTimes);
  fields.Add("counts", counts);
  fields.Add("activityOrderConversion", activityOrderConversion);
  fields.Add("rescueDic", rescueDic);
}

void StatisticProxy::OnArticleMerage(int count, bool isAuto) {
  // Goes up for every merge, combo or not, while the next counter leaves combos out. A player's
  // merge of 3 followed by a combo merge of 5 gives 2 here, 1 there, and one each for the sizes 3
  // and 5. Other sizes show up in the totals alone.
  ++data->article_fuse_times_auto;
  if (!isAuto) ++data->article_fuse_times_operation;
  if (count == 3) ++data->article_three_fuse;
  if (count == 4) ++data->article_four_fuse;
  if (count == 5) ++data->article_five_fuse;
}

void StatisticProxy::OnCreatureMerge(int count) {
  // There is no combo flag for creatures, so both totals rise together. A merge of 4 has no
  // counter of its own and adds to the totals only.
  ++data->creature_fuse_times_auto;
  ++data->creature_fuse_times_operation;
  if (count == 3) ++data->creature_three_fuse;
  if (count == 5) ++data->creature_five_fuse;
}

}  // namespace fern
