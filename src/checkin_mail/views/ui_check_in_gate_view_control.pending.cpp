/*
 * Hides the check-in button's node each time its screen opens, leaves it alone on close, and
 * answers position queries.
 */
#include "checkin_mail/views/ui_check_in_gate_view_control.h"

namespace fern {

UICheckInGateViewControl::UICheckInGateViewControl(const Ref<Node>& node) : UIElement(node) {}

void UICheckInGateViewControl::OnPanelOpen() {
  if (root) root->SetActive(false);
}

void UICheckInGateViewControl::OnPanelClose() {}

Vec3 UICheckInGateViewControl::GetPosition() const { return root ? root->Position() : Vec3(0); }

}  // namespace fern
