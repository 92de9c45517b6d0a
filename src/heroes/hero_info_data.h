#pragma once

#include "persistence/base_data.h"

namespace fern {

class BaseSprite;

// What one map keeps about one hero.
class HeroItemData : public BaseData {
 public:
  int skin = 0;  // 0 is the default one
  int collectPreference = 0;
  int heroType = 0;
  float buffRecoverTime = 0;  // seconds until its buff may be used again
  int buffTimes = 0;          // uses of its buff left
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
  // The hero's sprite on the open map; empty when it is not there.
  Ptr<BaseSprite> GetSprite(int creatureTableId) const;
  // The hero's entry, made when the map has none.
  Ptr<HeroItemData> AddHero(int heroType);
};

}  // namespace fern
