#include "heroes/hero_info_data.h"

namespace fern {

Ptr<HeroItemData> HeroInfoData::GetItemData(int) const { return nullptr; }

}  // namespace fern
