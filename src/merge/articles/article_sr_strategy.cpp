/*
 * Lets the base strategy load the picture, then gives its renderer a newly made material before
 * the caller's loadOver runs.
 */
#include "merge/articles/article_sr_strategy.h"

#include "platform/draw/material.h"
#include "platform/draw/sprite_renderer.h"

namespace fern {

void ArticleSRStrategy::LoadResource(std::string_view name, const Ref<platform::Node>& go, const Action<>& loadOver) {
  const auto onLoaded = [this, loadOver] {
    // Without a renderer the material is skipped, but loadOver still runs.
    if (const auto renderer = Renderer()) renderer->material = Make<platform::Material>("Terrain/TMTopography");
    loadOver();
  };
  SpriteRenderStrategy::LoadResource(name, go, {this, onLoaded});
}

}  // namespace fern
