/*
 * Declares the start-up registration of the packs' windows and component.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterPacksViews(UIManager& views);
void RegisterPacksComponents();

}  // namespace fern
