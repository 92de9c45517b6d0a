#pragma once

namespace fern {

class UIManager;

// The map chooser and its explanation.
void RegisterOutpostViews(UIManager& views);

}  // namespace fern
