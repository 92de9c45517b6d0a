#pragma once

#include <string>

#include "base/ordered_map.h"
#include "pack/art/raster.h"
#include "pack/art/recipe.h"

namespace fern::pack {

// Bakes recipes into pictures. Every fault throws Error.
class Painter {
 public:
  // A text that changes whenever the baked picture would.
  std::string Fingerprint(const Recipe& recipe, int depth = 0) const;
  // The bytes of its ".picture" file.
  std::string Bake(const Recipe& recipe) const;

  OrderedMap<std::string, std::string> drawings;  // by file name
  OrderedMap<std::string, Recipe> recipes;        // with their presets worked in

 private:
  std::string DrawingOf(const Recipe::Layer& layer) const;
  const Recipe& RecipeOf(const Recipe::Layer& layer) const;
  Raster Paint(const Recipe& recipe) const;
  Raster PaintLayer(const Recipe::Layer& layer, const Options& picture) const;
};

}  // namespace fern::pack
