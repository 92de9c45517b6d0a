#include "platform/draw/sorting_layers.h"

#include "app/game_setup.h"

namespace fern {

void DefineSortingLayers() {
  platform::SortingLayers::Define({
      // The ground. The catcher of gestures lies behind everything.
      "EventLayer",
      platform::SortingLayers::kDefault,
      "TileFrontLayer",
      "BetweenTileAndArticleLayer",
      // What stands on it, and what hangs over it.
      "ArticleLayer",
      "PreviewCloudLayer",
      "LockCloudLayer",
      "BubbleLayer",
      "ForeGroundLayer",
      "TopArticleLayer",
      "EffectLayer",
      "FlyObjectLayer",
      "HUDLayer",
      // What a tutorial lifts above the map.
      "ForwardLayer1",
      "ForwardLayer2",
      "ForwardLayer3",
      // The interface.
      "UIMainLayer",
      "UINormalLayer",
      "UIPopupLayer",
      "UIToptipLayer",
      "UIHUDLayer",
  });
}

}  // namespace fern
