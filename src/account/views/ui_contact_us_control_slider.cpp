/*
 * Keeps a slider and a scroll bar at mirrored positions: a change in either writes 1 minus its
 * value to the other, so 0.25 here becomes 0.75 there. Awake must find both before it subscribes
 * to either.
 */
#include "account/views/ui_contact_us_control_slider.h"

#include "core/logger.h"
#include "platform/scene/node.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/slider.h"

namespace fern {

void UIContactUSControlSlider::Awake() {
  m_slider = GetNode().GetComponent<platform::Slider>();
  const Ref<platform::Node> parent = GetNode().Parent();
  if (parent) m_scrollbar = parent->Find<platform::ScrollBar>("Scrollbar");
  if (!m_slider || !m_scrollbar) {
    m_scrollbar = nullptr;
    return Logger::LogError("联系我们：不能找到scrollBar");
  }
  m_scrollbar->onValueChanged.Add({this, &UIContactUSControlSlider::OnScrollbarChanged});
  m_slider->onValueChanged.Add({this, &UIContactUSControlSlider::OnSliderChanged});
}

void UIContactUSControlSlider::OnScrollbarChanged(float value) {
  // The flag is shared by both handlers, so the change made by the write below is not sent back.
  if (m_following) return;
  m_following = true;
  m_slider->SetValue(1 - value);
  m_following = false;
}

void UIContactUSControlSlider::OnSliderChanged(float value) {
  if (m_following) return;
  m_following = true;
  m_scrollbar->SetValue(1 - value);
  m_following = false;
}

}  // namespace fern
