#pragma once

#include "merge/drops/sources/survial_data.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

// A thunder cloud's time to its next strike. It is not saved: it starts afresh whenever the cloud starts to cling.
struct ThunderAttackData {
  bool ISSetData = false;
  float CdTime = 0;
};

// The saved state of a thunder cloud: the time that it has left to wait or to cling.
class ThunderArticleData : public BaseSpriteData, public ISurvialData {
 public:
  ThunderArticleData();
  void ListFields(FieldList& fields) override;
  Ptr<SurvialData> GetSurvialData() override { return survialData; }

  Ptr<SurvialData> survialData;
  ThunderAttackData thunderAttackData;
};

}  // namespace fern
