/*
 * Lists the fields of an entry and of the book by name for BaseData, and empties the book.
 */
#include "illustration/illustration_data.h"

namespace fern {

void IllustrationDetail::ListFields(FieldList& fields) {
  fields.Add("TableID", TableID);
  fields.Add("HasOwned", HasOwned);
  fields.Add("HasTouched", HasTouched);
}

void IllustrationData::ListFields(FieldList& fields) {
  fields.Add("Chains", Chains);
  fields.Add("ChainsStatus", ChainsStatus);
  fields.Add("Details", Details);
}

// InitStorageFromData calls this before it refills Details alone.
void IllustrationData::Clear() {
  Chains.Clear();
  ChainsStatus.Clear();
  Details.Clear();
}

}  // namespace fern
