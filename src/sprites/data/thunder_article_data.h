#pragma once

#include "sprites/data/base_sprite_data.h"

namespace fern {

class SurvialData;

// A thunder's time to its next strike, which starts afresh after a load.
struct ThunderAttackData {
  bool ISSetData = false;
  float CdTime = 0;
};

// The saved state of a thunder.
class ThunderArticleData : public BaseSpriteData {
 public:
  ThunderArticleData();
  void ListFields(FieldList& fields) override;

  Ptr<SurvialData> survialData;
  ThunderAttackData thunderAttackData;
};

}  // namespace fern
