#pragma once

#include "sprites/graphics/strategies/abs_picture_strategy.h"

namespace fern {

// Draws one picture, on a node named after it.
class SpriteRenderStrategy : public AbsPictureStrategy {
 public:
  void LoadResource(std::string_view name, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void LoadCollider() override;
  void Destory() override;
  int GetDirection() const override { return 1; }
};

}  // namespace fern
