#include "map/inlays/embed_logic.h"

namespace fern {

void EmbedLogic::SetController(const Ptr<LevelPersistentController>&) {}

void EmbedLogic::OnLoadLevel() {}

void EmbedLogic::OnCellUnlock(Cell) {}

void EmbedLogic::Release() {}

}  // namespace fern
