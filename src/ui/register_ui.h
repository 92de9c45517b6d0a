#pragma once

namespace fern {

class UIManager;

// The components that the kit and the shared views are made of, and the template action "close".
void RegisterUIComponents();
// The shared popups and tips.
void RegisterUIViews(UIManager& views);

}  // namespace fern
