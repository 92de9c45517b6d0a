/*
 * Gives five of the inlay handlers empty bodies, so calling them changes nothing.
 */
#include "map/inlays/embed_logic.h"

namespace fern {

void EmbedLogic::OnLevelLoaded() {}

void EmbedLogic::OnCellUnlock(Cell) {}

void EmbedLogic::Release() {}

void EmbedLogic::OnPreembed(RectInt, int) {}

void EmbedLogic::OnTryToUnlockEmbedArticle(RectInt, int) {}

}  // namespace fern
