#pragma once

namespace fern {

class UIManager;

// The popups of merging: the advanced merge's notice and an article's chain.
void RegisterMergeViews(UIManager& views);

}  // namespace fern
