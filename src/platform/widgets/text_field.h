#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/input/input.h"
#include "platform/widgets/control.h"

namespace fern::platform {

class ScrollBar;
class Text;

enum class TextFilter { Any, Integer, Decimal, Alphanumeric };
FERN_ENUM_NAMES(TextFilter, Any, Integer, Decimal, Alphanumeric)

// A text that the player types, shown with its tags off. Editing begins with a click, and ends with Enter, Escape or a
// press elsewhere. Ctrl+A selects the whole text: what is typed next replaces it, and Backspace or Delete clears it.
class TextField : public Control, public IClickHandler {
 public:
  const std::string& GetText() const { return text; }
  // Fires on a change. The filter and the limit hold only for what is typed.
  void SetText(std::string_view value);
  void SetTextSilently(std::string_view value);
  const Ref<Text>& Label() const { return label; }
  // Shown while the field is empty.
  const Ref<Text>& Placeholder() const { return placeholder; }
  // Shown while the field is being edited, so that the player sees where the letters go between the caret's blinks.
  const Ref<Node>& FocusRing() const { return focusRing; }

  // A multi-line text taller than its label scrolls, by the caret and by this bar, whose value is 1 at the top.
  void SetVerticalScrollbar(const Ref<ScrollBar>& bar);
  const Ref<ScrollBar>& VerticalScrollbar() const { return verticalScrollbar; }

  void Focus();
  void Unfocus();
  bool IsFocused() const { return focused; }
  // Whether a field is being edited, or was until Escape ended its editing in this frame: that Escape was the field's,
  // not a step back out of the window.
  static bool HoldsEscape();
  bool AllSelected() const { return allSelected; }

  void OnPointerClick(PointerEvent& pointer) override;
  void Paint(DrawList& list, const PaintState& state) override;
  void Describe(Fields& fields) override;

  int characterLimit = 0;  // in UTF-16 units; 0 is none
  TextFilter filter = TextFilter::Any;
  Delegate<bool(char32_t)> acceptsCharacter;  // a further filter
  bool multiline = false;
  Event<void(const std::string&)> onValueChanged;
  Event<void(const std::string&)> onSubmit;  // by Enter, before onEndEdit
  Event<void(const std::string&)> onEndEdit;

 protected:
  void OnFieldsSet() override;
  void OnDisable() override;

 private:
  void Update() override;

  void Insert(std::string_view typed);
  bool Accepts(char32_t character) const;
  void HandleKey(Key key);
  void Erase(size_t from, size_t to);
  void Refresh();
  void KeepCaretInView();
  void KeepLinesInView();
  void ScrollLinesTo(float down);
  void OnScrollbarMoved(float value);
  Vec2 CaretPosition() const;
  void PaintSelection(DrawList& list, const PaintState& state) const;

  std::string text;
  Ref<Text> label;
  Ref<Text> placeholder;
  Ref<Node> focusRing;
  size_t caret = 0;  // a byte offset
  float scrolled = 0;
  float scrolledDown = 0;  // how far the lines have moved up, for a multi-line text
  Ref<ScrollBar> verticalScrollbar;
  float editedAt = 0;
  bool focused = false;
  bool allSelected = false;
};

}  // namespace fern::platform
