#include "map/plots/preview_logic.h"

namespace fern {

PreviewLogic::PreviewLogic(const Ptr<LevelConfig>&, const Ptr<GroupLogic>&) {}

void PreviewLogic::OnLoadLevel() {}

void PreviewLogic::CheckPreview() {}

void PreviewLogic::Unlock(int) {}

void PreviewLogic::Release() {}

}  // namespace fern
