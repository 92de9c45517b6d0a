#pragma once

#include "sprites/graphics/loose_graphic.h"

namespace fern {

// A picture that stands alone in the world, such as one that flies from one sprite to another.
class SpriteFree : public LooseGraphic {
 public:
  SpriteFree(int imageType, int direction);

  void Init(std::string_view name, std::string_view layer, std::string_view convertLayer, std::string_view image,
            Vec3 position, Vec3 localScale, int sortingLayer);

  Vec3 GetWorldPosition() const;
  void SetWorldPosition(Vec3 position);
};

}  // namespace fern
