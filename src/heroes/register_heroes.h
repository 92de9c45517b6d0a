#pragma once

namespace fern {

class UIManager;

// The hero panel and the heroes' widgets over the map.
void RegisterHeroViews(UIManager& views);

}  // namespace fern
