#pragma once

#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
class ScrollView;
}  // namespace platform

// Glides a scroll view until a chosen item stands in the middle of its viewport, as far as the content allows.
class ScrollRectSlideToTarget : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void StartSlide(const Ref<platform::RectLayout>& target);
  // The normalised position that centres `target`, kept within 0 to 1.
  Vec2 CenterPoint(const platform::RectLayout& target) const;

  Ref<platform::RectLayout> Target;  // the last item asked for
  // The scroll view on this node, and its viewport and content, unless the template names others.
  Ref<platform::ScrollView> scrollRect;
  Ref<platform::RectLayout> Viewport;
  Ref<platform::RectLayout> Content;
  float DurationTime = 0.38f;

 private:
  void Awake() override;
  // A rect's middle in the world, whatever its pivot.
  static Vec3 Clear_Pivot_Offset(const platform::RectLayout& rect);

  platform::Tween m_tween;
};

}  // namespace fern
