#pragma once

namespace fern {

class UIManager;

void RegisterHomelandViews(UIManager& views);
// The components that the stories' scenes are built of.
void RegisterHomelandComponents();

}  // namespace fern
