/*
 * Declares the call that registers the progression views with a manager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterProgressionViews(UIManager& views);

}  // namespace fern
