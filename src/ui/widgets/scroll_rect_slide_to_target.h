#pragma once

#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
class ScrollView;
}  // namespace platform

// Glides a scroll view until a chosen item stands in the middle of its viewport, as far as the content allows. The list
// moves by itself only while no finger is on the screen: a glide asked for under a finger is not made, and one under
// way stops where it stands when a finger comes down, so that a press lands on what was drawn under it and stays there.
class ScrollRectSlideToTarget : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  // False when a finger on the screen keeps the list where it is.
  bool StartSlide(const Ref<platform::RectLayout>& target);
  // The same glide to a normalised position. With `finishUnderFinger` a finger coming down ends the glide at once where
  // it was going, rather than where it stands: for a glide that brings the list home before its items show.
  bool SlideTo(Vec2 normalizedPosition, float seconds, bool finishUnderFinger = false);
  bool Sliding() const { return m_tween.IsPlaying(); }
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
  void Update() override;
  // A rect's middle in the world, whatever its pivot.
  static Vec3 Clear_Pivot_Offset(const platform::RectLayout& rect);

  platform::Tween m_tween;
  bool m_finishUnderFinger = false;
};

}  // namespace fern
