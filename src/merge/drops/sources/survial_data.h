#pragma once

#include "persistence/base_data.h"

namespace fern {

// How many seconds a sprite lives, and what it leaves behind. Without a positive time it lives for ever.
struct SurvialTableData {
  float SurvivalTimeMin = 0;
  float SurvivalTimeMax = 0;
  float SurvivalDropRate = 0;
  int SurvivalDropId = 0;
  bool SurvivalShowHud = false;
};

// The saved time that it has left.
class SurvialData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool IsSetData = false;
  float SurvivalTime = 0;
};

// A sprite that can have a limited life.
class IHasSurvialTableData {
 public:
  virtual ~IHasSurvialTableData() = default;
  virtual SurvialTableData GetSurvialTableData() const = 0;
};

// Its save record.
class ISurvialData {
 public:
  virtual ~ISurvialData() = default;
  virtual Ptr<SurvialData> GetSurvialData() = 0;
};

}  // namespace fern
