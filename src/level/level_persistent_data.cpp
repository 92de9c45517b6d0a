/*
 * Names the fields of a map's save for the field list and keeps a per-day count for each incident.
 */
#include "level/level_persistent_data.h"

#include "activitylevel/activity_order_conversion_data.h"
#include "articles/relations/storage_relation_data.h"
#include "core/time/date_time.h"
#include "heroes/hero_info_data.h"
#include "heroes/summon/home_land_summoner_data.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "ranking/star_rank_storage_data.h"
#include "shop/shop_in_bubble_data.h"

namespace fern {

void IncidentData::ListFields(FieldList& fields) {
  fields.Add("incidentId", incidentId);
  fields.Add("times", times);
  fields.Add("date", date);
}

// The nested records exist from the start, so code such as AddSpriteData can use them without a
// null check.
LevelPersistentData::LevelPersistentData()
    : spriteArchiveData(Make<SpriteArchiveData>()),
      homelandSummonerData(Make<HomeLandSummonerData>()),
      storageRelationData(Make<StorageRelationData>()),
      heroInfoData(Make<HeroInfoData>()),
      starRankStorageData(Make<StarRankStorageData>()),
      shopInBubbleData(Make<ShopInBubbleData>()),
      dropArchiveData(Make<DropArchiveData>()),
      activityOrderConversionData(Make<ActivityOrderConversionData>()) {}

// A member missing from this list is not passed to the FieldList at all.
void LevelPersistentData::ListFields(FieldList& fields) {
  fields.Add("levelId", levelId);
  fields.Add("score", score);
  fields.Add("lastExitTimestamp", lastExitTimestamp);
  fields.Add("cellDatas", cellDatas);
  fields.Add("unLockedGroups", unLockedGroups);
  fields.Add("previewGroups", previewGroups);
  fields.Add("spriteArchiveData", spriteArchiveData);
  fields.Add("homelandSummonerData", homelandSummonerData);
  fields.Add("storageRelationData", storageRelationData);
  fields.Add("heroInfoData", heroInfoData);
  fields.Add("starRankStorageData", starRankStorageData);
  fields.Add("incidents", incidents);
  fields.Add("shopInBubbleData", shopInBubbleData);
  fields.Add("dropArchiveData", dropArchiveData);
  fields.Add("backpackGrid", backpackGrid);
  fields.Add("activityOrderConversionData", activityOrderConversionData);
}

// A count of an earlier day starts again from nothing.
IncidentData& LevelPersistentData::GetIncidentData(int incidentId) {
  const DateTime now = DateTime::Now();
  // Packs the day into one number: year 2000, month 3, day 7 gives 20000000 + 300 + 7 = 20000307.
  // Different days never share a value.
  const int today = now.Year() * 10000 + now.Month() * 100 + now.Day();
  for (const Ptr<IncidentData>& incident : incidents) {
    if (incident->incidentId != incidentId) continue;
    // The reset happens on lookup, not at midnight, so a record read directly from incidents may
    // still hold an older day's count. Any difference counts, including a clock that was set back.
    if (incident->date != today) {
      incident->times = 0;
      incident->date = today;
    }
    return *incident;
  }
  const Ptr<IncidentData> incident = Make<IncidentData>();
  incident->incidentId = incidentId;
  incident->date = today;
  incidents.push_back(incident);
  // The list holds pointers, so this reference survives later growth of incidents. Callers change
  // the saved record itself through it.
  return *incident;
}

}  // namespace fern
