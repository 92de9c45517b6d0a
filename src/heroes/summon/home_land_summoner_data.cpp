/*
 * Names the fields of both records for the save; the outer record holds nothing but the list of
 * the inner ones.
 */
#include "heroes/summon/home_land_summoner_data.h"

namespace fern {

void SummonerItemData::ListFields(FieldList& fields) {
  fields.Add("storageSpriteID_Homeland", storageSpriteID_Homeland);
  fields.Add("storageSpriteID_In_Level", storageSpriteID_In_Level);
  fields.Add("levelId", levelId);
  fields.Add("tableId", tableId);
  fields.Add("isRelation", isRelation);
}

void HomeLandSummonerData::ListFields(FieldList& fields) { fields.Add("summonerItemDataList", summonerItemDataList); }

}  // namespace fern
