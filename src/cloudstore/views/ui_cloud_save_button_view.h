/*
 * Ties a button node to one sign-in provider and shows its binding state. Init has to come before
 * SetButtonState, which reads the stored type and works on the node stored with it.
 */
#pragma once

#include "ui/core/ui_element.h"

namespace fern {

// One sign-in provider's button on the cloud-save screen.
class UICloudSave_ButtonView : public UIElement {
 public:
  enum class UICloudSaveButtonType { FACEBOOK, APPLE };
  enum class UICloudSaveButtonState { CAN_BE_BOUND, CAN_BE_UNBOUND, ALREADY_BOUND };

  void Init(UICloudSaveButtonType type, const Ref<Node>& node);
  void SetButtonState(UICloudSaveButtonState state) const;
  void SetButtonInteractable(bool interactable) const { SetInteractable("", interactable); }

 private:
  UICloudSaveButtonType m_type = UICloudSaveButtonType::FACEBOOK;
};

}  // namespace fern
