#pragma once

#include "persistence/base_data.h"

namespace fern {

// Where an exchange-order character stands in its orders: the cloud group whose sets it plays, the set by its number
// in that group, and the order's place in the set, from 1 to 5. Kept with the character's article in the map's save.
class ActivityOrderData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int GroupId = -1;
  int Index = -1;
  int OrderIndex = -1;
};

}  // namespace fern
