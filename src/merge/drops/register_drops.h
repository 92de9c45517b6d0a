#pragma once

namespace fern {

class UIManager;

// The widgets and screens of drops: the waits and confirmations over articles, and the shovel.
void RegisterDropViews(UIManager& views);

}  // namespace fern
