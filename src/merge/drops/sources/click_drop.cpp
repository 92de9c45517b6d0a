/*
 * Ties a slot's saved progress to fixed key names, which must stay the same for older saves.
 */
#include "merge/drops/sources/click_drop.h"

namespace fern {

void ClickDropSerializeData::ListFields(FieldList& fields) {
  fields.Add("_index", Index);
  fields.Add("_iSSetData", IsSetData);
  fields.Add("_nextCDTime", NextCDTime);
  fields.Add("_enableDropTimes", EnableDropTimes);
  fields.Add("_dropCount", DropCount);
}

}  // namespace fern
