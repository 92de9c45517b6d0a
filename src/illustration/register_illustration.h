/*
 * Declares the call that registers the book's views with a UIManager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterIllustrationViews(UIManager& views);

}  // namespace fern
