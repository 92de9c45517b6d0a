#pragma once

#include "base/event.h"
#include "platform/scene/authored_actions.h"
#include "platform/widgets/control.h"

namespace fern::platform {

class ToggleGroup;

// A switch that a click flips. It shows one node while on and another while off.
class Toggle : public Control, public IClickHandler {
 public:
  bool IsOn() const { return isOn; }
  // Fires only on a change. The toggles that its group turns off fire first.
  void SetOn(bool value) { Set(value, true); }
  void SetOnSilently(bool value) { Set(value, false); }
  // The one that was set, or else the nearest among the parents.
  Ref<ToggleGroup> Group() const;

  void OnPointerClick(PointerEvent& pointer) override;
  void Describe(Fields& fields) override;

  Event<void(bool)> onValueChanged;
  // A click that found the toggle not usable, as while it is not interactable, and so changed nothing.
  Event<void()> onClickRefused;

 protected:
  void OnFieldsSet() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  void Set(bool value, bool notify);
  void ShowState();
  void JoinGroup();
  void LeaveGroup();

  bool isOn = false;
  Ref<Node> onMark;
  Ref<Node> offMark;
  Ref<ToggleGroup> group;
  Ref<ToggleGroup> joined;
  AuthoredActions whenOn;
  AuthoredActions whenOff;
};

}  // namespace fern::platform
