/*
 * Names the fields under which the order and conversion records are saved; the names are the link
 * to existing saves, so they must stay as they are even when a member is renamed, and a new member
 * needs its own line here to be kept.
 */
#include "activitylevel/activity_order_conversion_data.h"

#include "activitylevel/activity_order_data.h"

namespace fern {

void ActivityOrderConversion::ListFields(FieldList& fields) {
  fields.Add("_tableId", TableId);
  fields.Add("_count", Count);
}

void ActivityOrderConversionItemData::ListFields(FieldList& fields) {
  fields.Add("_instanceId", InstanceId);
  fields.Add("_spineTableId", SpineTableId);
  fields.Add("_sourceType", SourceType);
  fields.Add("_inputList", InputList);
  fields.Add("_outputType", OutputType);
  fields.Add("_dropId", DropId);
  fields.Add("_outputList", OutputList);
}

void ActivityOrderData::ListFields(FieldList& fields) {
  fields.Add("_groupId", GroupId);
  fields.Add("_index", Index);
  fields.Add("_orderIndex", OrderIndex);
}

void ActivityOrderConversionData::ListFields(FieldList& fields) { fields.Add("_dataList", DataList); }

}  // namespace fern
