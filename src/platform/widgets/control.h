#pragma once

#include "base/color.h"
#include "platform/input/pointer_event.h"
#include "platform/motion/tween.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

// A widget that the player works. A disabled control lets its events go to the parents; one that is merely not
// interactable swallows them. Its reactions change only how it is drawn, never its node.
class Control : public Widget, public IPressHandler {
 public:
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Enabled, interactable and in no locked canvas group.
  bool IsUsable() const;
  bool IsPressed() const { return pressed; }
  // The picture that takes the press's shading, the control still sinking whole; none for the whole control.
  void SetTargetGraphic(const Ref<Node>& graphic);
  const Ref<Node>& TargetGraphic() const { return targetGraphic; }
  // The shading of the press as it stands: white when not pressed.
  Color PressShade() const;

  void OnPointerDown(PointerEvent& pointer) override;
  void OnPointerUp(PointerEvent& pointer) override;
  void Affect(PaintState& state) const override;
  bool CatchesHits() const override { return Bare(); }
  void Describe(Fields& fields) override;

  float pressScale = 1;      // its size while held
  bool greyWhenOff = false;  // drawn without colour while not interactable

 protected:
  void OnDisable() override;

 private:
  void SetPressed(bool value);

  Ref<Node> targetGraphic;
  bool interactable = true;
  bool pressed = false;
  float pressDepth = 0;  // follows `pressed`, from 0 to 1
  Tween reaction;
};

}  // namespace fern::platform
