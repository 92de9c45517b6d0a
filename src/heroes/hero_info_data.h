#pragma once

#include "persistence/base_data.h"

namespace fern {

// What one map keeps about one hero.
class HeroItemData : public BaseData {
 public:
  int skin = 0;  // 0 is the default one
  int collectPreference = 0;
};

// The heroes of one map.
class HeroInfoData : public BaseData {
 public:
  // Empty for a hero that the map does not have.
  Ptr<HeroItemData> GetItemData(int heroType) const;
};

}  // namespace fern
