#pragma once

#include <limits>

#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class BaseSprite;

// What one map keeps about one hero.
class HeroItemData : public BaseData {
 public:
  // The altar that it lives on, and the creature that it is.
  int altarTableId = 0;
  int creatureTableId = 0;
  int heroType = 0;
  bool useFreeSpUnlimited = false;  // the free period has been taken
  float spUnlimitedTime = 0;        // seconds of unlimited stamina left
  bool buySpUnlimited = false;      // unlimited stamina for good
  int collectPreference = 0;
  int skin = 0;  // 0 is the default one, always owned
  StorageList<int> ownSkins;
  // Seconds until its buff uses recover; the lowest float while recovery has never started.
  float buffRecoverTime = std::numeric_limits<float>::lowest();
  int buffTimes = 0;  // uses of its buff left

  void ListFields(FieldList& fields) override;
};

// The invitation button of an activity level.
class InviteData : public BaseData {
 public:
  bool isFirstEnter = true;  // its red dot has not yet been shown
  bool isAlreadyClickInvite = false;

  void ListFields(FieldList& fields) override;
};

// The heroes of one map.
class HeroInfoData : public BaseData {
 public:
  HeroInfoData();

  StorageList<Ptr<HeroItemData>> heroDataList;  // one per hero type, in the order they came
  Ptr<InviteData> inviteData;

  // Empty for a hero that the map does not have.
  Ptr<HeroItemData> GetItemData(int heroType) const;
  // The first sprite of the open map with this table id; empty when there is none.
  Ptr<BaseSprite> GetSprite(int creatureTableId) const;
  // The hero's entry, made when the map has none; empty for a type below 1.
  Ptr<HeroItemData> AddHero(int heroType);

  void ListFields(FieldList& fields) override;
};

}  // namespace fern
