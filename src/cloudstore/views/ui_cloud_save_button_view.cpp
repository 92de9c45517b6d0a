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
    SetText("text", m_type == UICloudSaveButtonType::APPLE ? "Sign in with Apple" : "Sign in with Facebook");
  } else {
    SetLocalized("text_2", state == CAN_BE_UNBOUND ? "云存储按钮文字102" : "云存储描述文字104");
  }
}

}  // namespace fern
