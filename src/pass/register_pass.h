/*
 * Declares the one call that registers the pass's windows.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterPassViews(UIManager& views);

}  // namespace fern
