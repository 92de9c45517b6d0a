#pragma once

#include <cstdint>

#include "base/object.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

// So many articles of one table id.
class ActivityOrderConversion : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int TableId = 0;
  int Count = 0;
};

// One conversion whose articles have been taken off the map and whose reward is still owed.
class ActivityOrderConversionItemData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int InstanceId = 0;    // unique among the map's pending conversions
  int SpineTableId = 0;  // the article that takes the input and gives the reward
  int64_t SourceType = 0;
  StorageList<Ptr<ActivityOrderConversion>> InputList;
  int OutputType = 0;                                    // a SpineConversionOutputType
  int DropId = 0;                                        // for a drop output
  StorageList<Ptr<ActivityOrderConversion>> OutputList;  // for an output by table id
};

// The pending conversions of one map, kept in its save so that a reward cut short by leaving is paid on return.
class ActivityOrderConversionData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  StorageList<Ptr<ActivityOrderConversionItemData>> DataList;
};

}  // namespace fern
