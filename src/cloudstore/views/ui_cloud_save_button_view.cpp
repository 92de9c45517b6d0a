/*
 * Draws one sign-in button in the state it is given. Two labels share the button: "text" invites
 * binding, and "text_2" serves both other states, of which only ALREADY_BOUND stops taps.
 */
#include "cloudstore/views/ui_cloud_save_button_view.h"

namespace fern {

void UICloudSave_ButtonView::Init(UICloudSaveButtonType type, const Ref<Node>& node) {
  m_type = type;
  root = node;
}

void UICloudSave_ButtonView::SetButtonState(UICloudSaveButtonState state) const {
  using enum UICloudSaveButtonState;
  SetButtonInteractable(state != ALREADY_BOUND);
  Show("text", state == CAN_BE_BOUND);
  Show("text_2", state != CAN_BE_BOUND);
  if (state == CAN_BE_BOUND) {
    SetLocalized("text", m_type == UICloudSaveButtonType::APPLE ? "云存储苹果登录按钮" : "云存储脸书登录按钮");
  } else {
    SetLocalized("text_2", state == CAN_BE_UNBOUND ? "云存储按钮文字102" : "云存储描述文字104");
  }
}

}  // namespace fern
