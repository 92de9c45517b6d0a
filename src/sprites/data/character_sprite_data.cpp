/*
 * Lists a creature's state after the base fields, each under its save key.
 */
#include "sprites/data/character_sprite_data.h"

namespace fern {

void CharacterSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("sp", SP);
  fields.Add("hp", HP);
  fields.Add("collectArticleId", CollectArticleId);
  fields.Add("sourceType", SourceType);
  // This and the other private fields are listed so that archives which hold them keep their
  // values when read and written back.
  fields.Add("isSleeping", isSleeping);
  fields.Add("sleepRoomStorageID", sleepRoomStorageID);
  fields.Add("shouldSleepFirst", shouldSleepFirst);
  fields.Add("needSleepTime", NeedSleepTime);
  fields.Add("stealArticleID", StealArticleID);
  fields.Add("heroActiveTime", heroActiveTime);
  fields.Add("heroUpgradeTime", heroUpgradeTime);
  fields.Add("heroOnAltarReset", HeroOnAltarReset);
  fields.Add("upgradeHeroId", UpgradeHeroId);
}

}  // namespace fern
