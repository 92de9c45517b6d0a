#pragma once

namespace fern {

class UIManager;

// The map chooser and its explanation, the outpost's screens and the level selection.
void RegisterOutpostViews(UIManager& views);
// The cutscenes' tappable things and their track kinds.
void RegisterOutpostComponents();

}  // namespace fern
