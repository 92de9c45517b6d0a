#pragma once

namespace fern {

class UIManager;

// The components of the map that templates name.
void RegisterMapComponents();
// The map's screens and widgets.
void RegisterMapViews(UIManager& views);

}  // namespace fern
