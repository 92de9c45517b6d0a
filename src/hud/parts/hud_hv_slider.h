#pragma once

#include <optional>
#include "base/enums.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class SpriteRenderer;
}

enum class HUDHVSliderType { Horizontal, Vertical };
FERN_ENUM_NAMES(HUDHVSliderType, Horizontal, Vertical)

// Shows a part of a tiled picture, such as a star that is half won.
class HUDHVSlider : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // From 0 to 1.
  void SetValue(float value);

  Ref<platform::SpriteRenderer> sliderFill;
  HUDHVSliderType type = HUDHVSliderType::Horizontal;

 private:
  std::optional<Vec2> maxSize;
};

}  // namespace fern
