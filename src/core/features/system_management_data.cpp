/*
 * Lists the saved fields of the feature records and creates a record on first request.
 */
#include "core/features/system_management_data.h"

namespace fern {

void SystemData::ListFields(FieldList& fields) {
  fields.Add("systemId", systemId);
  fields.Add("state", state);
  fields.Add("openTimeStamp", openTimeStamp);
  fields.Add("closeTimeStamp", closeTimeStamp);
}

Ptr<SystemData> SystemManagementData::Get(int id) {
  // Held by reference, so the new record is stored in the dictionary itself and later calls return
  // the same one.
  Ptr<SystemData>& record = systemDatas.GetOrAdd(id);
  if (!record) {
    record = Make<SystemData>();
    record->systemId = id;
  }
  return record;
}

void SystemManagementData::ListFields(FieldList& fields) { fields.Add("systemDatas", systemDatas); }

}  // namespace fern
