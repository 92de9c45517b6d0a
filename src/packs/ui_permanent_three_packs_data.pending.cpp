#include "packs/ui_permanent_three_packs_data.h"

namespace fern {

// The permanent three packs are not offered yet.
void UIPermanentThreePacksData::Init() {}
void UIPermanentThreePacksData::SetUserRank(int) {}

}  // namespace fern
