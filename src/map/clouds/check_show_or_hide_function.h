#pragma once

#include "base/ordered_map.h"

namespace fern {

class CloudShowSystem;
struct CloudShowTableData;

// Whether a cloud show stands now: on its own map, while its show rule holds and its hide rule does not. The two
// entrances of the new homeland follow whether the new homeland is open.
class CheckShowOrHideFunction {
 public:
  void Init(CloudShowSystem& owner, const OrderedMap<int, CloudShowTableData>& rows);

  bool Check(const CloudShowTableData& row) const;
  static bool CheckShow(const CloudShowTableData& row);
  static bool CheckHide(const CloudShowTableData& row);

 private:
  CloudShowSystem* cloudShowSystem = nullptr;
  const OrderedMap<int, CloudShowTableData>* tableData = nullptr;
};

}  // namespace fern
