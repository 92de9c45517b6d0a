#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "platform/widgets/control.h"

namespace fern::platform {

class Text;
class Toggle;

// One choice among texts, made from a list that a click unfolds over everything else.
class Dropdown : public Control, public IClickHandler {
 public:
  const std::vector<std::string>& Options() const { return options; }
  // These never fire; the value goes back to 0 when it no longer names an option.
  void SetOptions(std::vector<std::string> texts);
  void ClearOptions() { SetOptions({}); }

  int Value() const { return value; }
  // Clamps, and fires only on a change.
  void SetValue(int index);
  void SetValueSilently(int index);
  const Ref<Text>& Caption() const { return caption; }

  void Show();
  void Hide();
  bool IsOpen() const { return static_cast<bool>(openList); }

  void OnPointerClick(PointerEvent& pointer) override;
  void Describe(Fields& fields) override;
  void Validate() const override;

  Event<void(int)> onValueChanged;

 protected:
  void OnFieldsSet() override;
  void OnDisable() override;

 private:
  void AddItems(Toggle& pattern);
  void AddBlocker();
  void KeepListOnScreen();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> caption;
  Ref<Node> list;  // inactive, and holds one toggle with a text
  Ref<Node> openList;
  Ref<Node> blocker;
};

}  // namespace fern::platform
