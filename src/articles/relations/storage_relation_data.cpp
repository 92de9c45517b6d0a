/*
 * Lists the fields of a link and of the list of links, each under the string key that identifies
 * it in the FieldList.
 */
#include "articles/relations/storage_relation_data.h"

namespace fern {

void StorageRelationItemData::ListFields(FieldList& fields) {
  fields.Add("type", type);
  fields.Add("activeStorageId", activeStorageId);
  fields.Add("passiveStorageId", passiveStorageId);
  fields.Add("levelId", levelId);
}

void StorageRelationData::ListFields(FieldList& fields) {
  fields.Add("dataList", dataList);
  fields.Add("version", version);
}

}  // namespace fern
