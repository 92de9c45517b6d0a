#pragma once

#include "sprites/graphics/strategies/abs_picture_strategy.h"

namespace fern {

// Draws a template of several pictures, which brings its own colliders.
class SpriteRenderGroupStrategy : public AbsPictureStrategy {
 public:
  void LoadResource(std::string_view name, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void LoadCollider() override;
  void Destory() override;
  int GetDirection() const override { return -1; }
};

}  // namespace fern
