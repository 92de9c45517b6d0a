/*
 * Declares the one call that registers the debug views.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterDebugViews(UIManager& views);

}  // namespace fern
