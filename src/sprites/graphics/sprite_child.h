#pragma once

#include "sprites/graphics/effector.h"
#include "sprites/graphics/loose_graphic.h"

namespace fern {

// An extra picture that hangs on a sprite, such as the article in a bubble or a creature's load.
class SpriteChild : public LooseGraphic {
 public:
  SpriteChild(int imageType, int direction);

  void Init(std::string_view name, const Ref<platform::Node>& parent, std::string_view layer,
            std::string_view convertLayer, std::string_view image, Vec3 localPos, Vec3 localScale, int sortingLayer);
  void Destory() override;
  // Empty once it is destroyed.
  std::string_view Name() const;

  void Display();
  void Hide();
  Ptr<EffectEntity> AddEffect(std::string_view name, Vec3 localPosition);

 private:
  Effector effector;
};

}  // namespace fern
