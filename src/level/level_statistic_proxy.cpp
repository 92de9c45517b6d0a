/*
 * Counts merges per map in records that are looked up by level id and made when first asked for.
 * The two merge handlers raise the counters, and MergeCounters copies them out under fixed names.
 */
#include "level/level_statistic_proxy.h"

namespace fern {

void LevelStatisticData::ListFields(FieldList& fields) {
  fields.Add("levelId", levelId);
  fields.Add("article_fuse_times_operation", article_fuse_times_operation);
  fields.Add("article_fuse_times_auto", article_fuse_times_auto);
  fields.Add("article_three_fuse", article_three_fuse);
  fields.Add("article_five_fuse", article_five_fuse);
  fields.Add("creature_fuse_times_operation", creature_fuse_times_operation);
  fields.Add("creature_fuse_times_auto", creature_fuse_times_auto);
  fields.Add("creature_three_fuse", creature_three_fuse);
  fields.Add("creature_five_fuse", creature_five_fuse);
}

void LevelStatisticDataList::ListFields(FieldList& fields) { fields.Add("datas", datas); }

LevelStatisticData& LevelStatisticDataList::GetLevelData(int levelId) {
  // A linear search keeps one record per level id, since a new one is added only after no match
  // was found.
  for (const Ptr<LevelStatisticData>& record : datas) {
    if (record->levelId == levelId) return *record;
  }
  const Ptr<LevelStatisticData> record = Make<LevelStatisticData>();
  record->levelId = levelId;
  datas.push_back(record);
  // The list shares ownership of the record, so the reference stays good after the local pointer
  // is gone.
  return *record;
}

void LevelStatisticProxy::OnArticleMerge(int levelId, int v, bool isAuto) {
  LevelStatisticData& level = data->GetLevelData(levelId);
  // The auto counter rises for every article merge and the operation counter only for those by
  // hand. A merge of five by hand adds one to auto, operation and five; an automatic merge of four
  // adds one to auto alone.
  ++level.article_fuse_times_auto;
  if (!isAuto) ++level.article_fuse_times_operation;
  if (v == 5) ++level.article_five_fuse;
  if (v == 3) ++level.article_three_fuse;
}

// Creature merges carry no automatic flag, so both totals rise together here.
void LevelStatisticProxy::OnCreatureMerge(int levelId, int v) {
  LevelStatisticData& level = data->GetLevelData(levelId);
  ++level.creature_fuse_times_auto;
  ++level.creature_fuse_times_operation;
  if (v == 5) ++level.creature_five_fuse;
  if (v == 3) ++level.creature_three_fuse;
}

OrderedMap<std::string, int> LevelStatisticProxy::MergeCounters(int levelId) {
  // Asking for a map without merges adds a zeroed record for it to the saved list.
  const LevelStatisticData& level = data->GetLevelData(levelId);
  return {{"article_fuse_times_operation", level.article_fuse_times_operation},
          {"article_fuse_times_auto", level.article_fuse_times_auto},
          {"article_three_fuse", level.article_three_fuse},
          {"article_five_fuse", level.article_five_fuse},
          {"creature_fuse_times_operation", level.creature_fuse_times_operation},
          {"creature_fuse_times_auto", level.creature_fuse_times_auto},
          {"creature_three_fuse", level.creature_three_fuse},
          {"creature_five_fuse", level.creature_five_fuse}};
}

}  // namespace fern
