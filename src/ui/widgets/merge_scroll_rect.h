#pragma once

#include "base/delegate.h"
#include "platform/widgets/scroll_view.h"

namespace fern {

// A scroll view that tells its owner about drags, and which way the last swipe went.
class MergeScrollRect : public platform::ScrollView {
 public:
  // A swipe that moves along both axes, or not at all, has none.
  enum class eSliderDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  // The way the normalised position moved between two points, compared exactly.
  static eSliderDirection CheckSliderDirection(Vec2 begin, Vec2 end);

  void OnBeginDrag(platform::PointerEvent& pointer) override;
  void OnDrag(platform::PointerEvent& pointer) override;
  void OnEndDrag(platform::PointerEvent& pointer) override;

  Action<platform::PointerEvent&> OnBeginDragEvent;
  Action<platform::PointerEvent&> OnDragEvent;
  Action<platform::PointerEvent&> OnEndDragEvent;
  eSliderDirection LastSliderDirection = eSliderDirection::None;

 private:
  Vec2 normalizedPosition_OnBegine{0, 0};
};

}  // namespace fern
