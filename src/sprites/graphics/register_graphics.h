#pragma once

namespace fern {

// The components that the authors place on skeletons and pictures.
void RegisterSpriteGraphicsComponents();
// The heads-up widgets that draw with sprite graphics.
void RegisterSpriteHUDViews();

}  // namespace fern
