/*
 * Lists the star record's six fields for the persistence code, each under a fixed name that starts
 * with an underscore.
 */
#include "ranking/star_rank_storage_data.h"

namespace fern {

void StarRankStorageData::ListFields(FieldList& fields) {
  fields.Add("_isJoin", IsJoin);
  fields.Add("_isReceive", IsReceive);
  fields.Add("_star", Star);
  fields.Add("_isOpenStarRankView", IsOpenStarRankView);
  fields.Add("_rank", Rank);
  fields.Add("_lastRankTime", LastRankTime);
}

}  // namespace fern
