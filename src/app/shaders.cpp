#include "app/shaders.h"

#include "platform/draw/material.h"

namespace fern {

void DefineShaders() {
  using platform::Material;
  using platform::Shading;
  Material::DefineShader("Terrain/TMTopography", Shading::Vitality);
  Material::DefineShader("Tovrel/Sprites/EmbedInlaid", Shading::Sunken);
  Material::DefineShader("Tovrel/UI/UIDesaturate", Shading::Grey);
  // The light that runs over the season pass's head frames.
  Material::DefineShader("Tovrel/UI/UIFlowingLight", Shading::Brighten);
  // The tutorial's marks lie under a half-dark curtain, so doubling their light makes them look cut out of it.
  Material::DefineShader("Tovrel/Sprites/Stage", Shading::Brighten);
}

}  // namespace fern
