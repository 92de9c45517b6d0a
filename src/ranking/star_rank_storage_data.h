#pragma once

#include <cstdint>

#include "persistence/base_data.h"

namespace fern {

// An older record of the star ranking, still saved in the archive and in every map: nothing reads or changes it now,
// since the level race keeps its star ranking in its own record.
class StarRankStorageData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool IsJoin = false;
  bool IsReceive = false;
  int Star = -1;
  bool IsOpenStarRankView = false;
  int Rank = 0;
  int64_t LastRankTime = 0;
};

}  // namespace fern
