#pragma once

namespace fern {

// The components that the kit and the shared views are made of, and the template action "close".
void RegisterUIComponents();
// The shared popups and tips.
void RegisterUIViews();

}  // namespace fern
