#pragma once

namespace fern {

// The components that the authors place on skeletons and pictures.
void RegisterSpriteGraphicsComponents();

}  // namespace fern
