/*
 * Runs an endless back-and-forth tween of the arrow between StartPos and EndPos, both of which
 * must be set before StartTween is called.
 */
#include "ui/widgets/ui_arrow_control.h"

#include "platform/motion/tweens.h"
#include "platform/scene/fields.h"

namespace fern {

void UIArrowControl::Start() {
  if (!Arrow) Arrow = &GetNode();
}

void UIArrowControl::StartTween() {
  if (IsTweening() || !Arrow) return;
  // Each run begins at the first mark, so the yoyo loop swings between the marks wherever an
  // earlier run was stopped.
  Arrow->SetLocalPosition(StartPos->LocalPosition());
  m_tween = platform::TweenLocalMove(*Arrow, EndPos->LocalPosition(), Time)
                .SetLoops(platform::kEndlessLoops, platform::LoopType::Yoyo)
                .SetEase(platform::Ease::InOutQuad);
  SetArrowActive(true);
}

void UIArrowControl::HideArrow() {
  StopTween();
  SetArrowActive(false);
}

void UIArrowControl::RefreshTweenPos() {
  // The old tween must be killed first, or StartTween would return early and the arrow would keep
  // to the old marks.
  StopTween();
  StartTween();
}

void UIArrowControl::SetArrowActive(bool isActive) const {
  if (Arrow) Arrow->SetActive(isActive);
}

void UIArrowControl::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("Arrow", Arrow);
  fields("StartPos", StartPos);
  fields("EndPos", EndPos);
  fields("Time", Time);
}

}  // namespace fern
