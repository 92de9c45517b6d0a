#pragma once

#include <cstdint>

#include "sprites/data/base_sprite_data.h"

namespace fern {

// The saved state of a creature.
class CharacterSpriteData : public BaseSpriteData {
 public:
  void ListFields(FieldList& fields) override;

  // Change these two through the creature, which announces them.
  int SP = 0;
  float HP = 0;
  int64_t SourceType = 0;   // the SPRITE_SOURCE_ value of what brought it
  float NeedSleepTime = 0;  // seconds of sleep still owed

  // The articles that it carries, by table id; below 1 for none.
  int CollectArticleId = 0;
  int StealArticleID = 0;

  // Heroes.
  bool HeroOnAltarReset = false;  // it has arrived on its altar
  int UpgradeHeroId = 0;          // what it is becoming; below 1 for nothing

 private:
  // Archives hold these, and nothing changes them.
  bool isSleeping = false;
  int sleepRoomStorageID = 0;
  bool shouldSleepFirst = false;
  float heroActiveTime = 0;
  float heroUpgradeTime = 0;
};

}  // namespace fern
