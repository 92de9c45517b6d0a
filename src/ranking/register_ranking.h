/*
 * Declares the function that binds the ranking windows to their keys.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterRankingViews(UIManager& views);

}  // namespace fern
