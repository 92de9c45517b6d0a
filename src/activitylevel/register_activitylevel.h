/*
 * Declares the function that registers the activity level's views with a UIManager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterActivityLevelViews(UIManager& views);

}  // namespace fern
