#include "heroes/hero_info_data.h"

namespace fern {

Ptr<HeroItemData> HeroInfoData::GetItemData(int) const { return nullptr; }

Ptr<HeroItemData> HeroInfoData::AddHero(int) { return nullptr; }

}  // namespace fern
