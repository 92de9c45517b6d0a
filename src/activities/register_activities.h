/*
 * Declares the call that registers the activity windows by name.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterActivityViews(UIManager& views);

}  // namespace fern
