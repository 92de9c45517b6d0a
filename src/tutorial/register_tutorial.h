#pragma once

namespace fern {

class UIManager;

void RegisterTutorialViews(UIManager& views);
// The developer's aids that scene objects may carry.
void RegisterTutorialComponents();

}  // namespace fern
