#pragma once

#include <cstdint>

#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// Whether one feature has opened or closed, and when, in Unix seconds.
class SystemData : public BaseData {
 public:
  // It only ever moves forward.
  enum class State { NotOpen, Open, Closed };

  int systemId = 0;
  State state = State::NotOpen;
  int64_t openTimeStamp = 0;
  int64_t closeTimeStamp = 0;

  void ListFields(FieldList& fields) override;
};

// The saved states of all features.
class SystemManagementData : public BaseData {
 public:
  // Makes the record when there is none.
  Ptr<SystemData> Get(int id);

  StorageDictionary<int, Ptr<SystemData>> systemDatas;

  void ListFields(FieldList& fields) override;
};

}  // namespace fern
