#pragma once

#include "sprites/graphics/strategies/sprite_render_strategy.h"

namespace fern {

// Draws an article's picture with a material of its own, so that it can wither or shine by itself.
class ArticleSRStrategy : public SpriteRenderStrategy {
 public:
  void LoadResource(std::string_view name, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
};

}  // namespace fern
