/*
 * Lists the saved progress of one timed-drop slot. The quoted keys belong to the save format, so a
 * renamed key would no longer match stored data.
 */
#include "merge/drops/sources/time_drop.h"

namespace fern {

void TimeDropSerializeData::ListFields(FieldList& fields) {
  fields.Add("_index", Index);
  fields.Add("_iSSetData", IsSetData);
  fields.Add("_nextDropTime", NextDropTime);
  fields.Add("_nextDropTimeTotal", NextDropTimeTotal);
  fields.Add("_dropValidTime", DropValidTime);
  fields.Add("_nextCDTime", NextCDTime);
  fields.Add("_isCallBodyInnerDropFull", IsCallBodyInnerDropFull);
  fields.Add("_dropCount", DropCount);
}

}  // namespace fern
