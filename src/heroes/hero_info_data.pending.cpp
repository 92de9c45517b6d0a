/*
 * Gives null for a hero's record, sprite and addition alike, so callers must handle getting
 * nothing.
 */
#include "heroes/hero_info_data.h"

#include "sprites/base_sprite.h"

namespace fern {

Ptr<HeroItemData> HeroInfoData::GetItemData(int) const { return nullptr; }

Ptr<BaseSprite> HeroInfoData::GetSprite(int) const { return nullptr; }

Ptr<HeroItemData> HeroInfoData::AddHero(int) { return nullptr; }

}  // namespace fern
