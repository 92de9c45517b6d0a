/*
 * Gives the constructor and four of the methods empty bodies, so calling them changes nothing.
 */
#include "map/plots/preview_logic.h"

namespace fern {

PreviewLogic::PreviewLogic(const Ptr<LevelConfig>&, const Ptr<GroupLogic>&) {}

void PreviewLogic::OnLevelLoaded() {}

void PreviewLogic::CheckPreview() {}

void PreviewLogic::OnUnlock(int) {}

void PreviewLogic::Release() {}

}  // namespace fern
