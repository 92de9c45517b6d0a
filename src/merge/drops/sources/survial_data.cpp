/*
 * Names the two fields of the survival record for saving.
 */
#include "merge/drops/sources/survial_data.h"

namespace fern {

void SurvialData::ListFields(FieldList& fields) {
  fields.Add("_iSSetData", IsSetData);
  fields.Add("_survivalTime", SurvivalTime);
}

}  // namespace fern
