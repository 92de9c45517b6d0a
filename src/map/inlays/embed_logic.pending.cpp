#include "map/inlays/embed_logic.h"

namespace fern {

void EmbedLogic::OnLevelLoaded() {}

void EmbedLogic::OnCellUnlock(Cell) {}

void EmbedLogic::Release() {}

}  // namespace fern
