#pragma once

namespace fern {

class UIManager;

// The screens of the creatures and their workers.
void RegisterAIViews(UIManager& views);

}  // namespace fern
