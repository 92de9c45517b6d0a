#pragma once

#include "persistence/base_data.h"

namespace fern {

// What one map keeps about one hero.
class HeroItemData : public BaseData {
 public:
  int skin = 0;  // 0 is the default one
  int collectPreference = 0;
  // The altar that it lives on, and the creature that it is.
  int altarTableId = 0;
  int creatureTableId = 0;
  bool useFreeSpUnlimited = false;
  bool buySpUnlimited = false;
};

// The heroes of one map.
class HeroInfoData : public BaseData {
 public:
  // Empty for a hero that the map does not have.
  Ptr<HeroItemData> GetItemData(int heroType) const;
  // The hero's entry, made when the map has none.
  Ptr<HeroItemData> AddHero(int heroType);
};

}  // namespace fern
