/*
 * Declares the one call that registers the article popups and the upgrade HUD.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterArticleViews(UIManager& views);

}  // namespace fern
