/*
 * Lets the player edit a text shown through a label. Focus makes one field at a time the focused
 * one; its Update then feeds typed letters to Insert and keys to HandleKey, which change the text
 * and caret and end in Refresh. Refresh passes the text to the label, restarts the caret's blink
 * and slides the label so that the caret stays in view. A multi-line field also keeps its scroll
 * bar in step, in both directions. The caret is a byte offset that must stay on a code point
 * boundary, while the label's layout counts code points.
 */
#include "platform/widgets/text_field.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/app/clock.h"
#include "platform/app/device.h"
#include "platform/draw/draw_list.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/text.h"

namespace fern::platform {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;

Ref<TextField> focusedField;
int escapeTakenOnFrame = -1;

// Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx. In "aé", three bytes
// long, it goes from 3 past the byte at 2 to 1, where é begins. At 0 it stays at 0.
size_t Before(std::string_view text, size_t offset) {
  while (offset > 0 && (text[--offset] & 0xC0) == 0x80) continue;
  return offset;
}

size_t After(std::string_view text, size_t offset) {
  if (offset < text.size()) NextCodePoint(text, offset);
  return offset;
}

}  // namespace

void TextField::SetText(std::string_view value) {
  if (value == text) return;
  SetTextSilently(value);
  // The listener gets a copy, so its argument holds even if it sets this field's text again.
  onValueChanged(std::string(text));
}

void TextField::SetTextSilently(std::string_view value) {
  text = std::string(value);
  caret = text.size();
  allSelected = false;
  Refresh();
}

void TextField::SetVerticalScrollbar(const Ref<ScrollBar>& bar) {
  // The old bar is let go before the new one is joined, so it no longer scrolls this field, and
  // setting the same bar twice leaves one subscription.
  if (verticalScrollbar) verticalScrollbar->onValueChanged.Remove({this, &TextField::OnScrollbarMoved});
  verticalScrollbar = bar;
  if (verticalScrollbar) verticalScrollbar->onValueChanged.Add({this, &TextField::OnScrollbarMoved});
  if (label) KeepLinesInView();
}

bool TextField::HoldsEscape() { return focusedField || escapeTakenOnFrame == Clock::FrameCount(); }

void TextField::Focus() {
  if (focused || !IsUsable()) return;
  // The other field must let go first: its Unfocus clears focusedField and turns typing off, which
  // would undo the lines below if it ran after them.
  if (focusedField) focusedField->Unfocus();
  focusedField = this;
  focused = true;
  allSelected = false;
  caret = text.size();
  Input::SetTyping(true);
  Refresh();
}

void TextField::Unfocus() {
  if (!focused) return;
  focusedField = nullptr;
  focused = false;
  allSelected = false;
  Input::SetTyping(false);
  Refresh();
  // Fires last, when the field is already unfocused, so a listener may focus a field, and a nested
  // Unfocus returns at once.
  onEndEdit(std::string(text));
}

void TextField::OnPointerClick(PointerEvent&) { Focus(); }

void TextField::Paint(DrawList& list, const PaintState& state) {
  if (!focused || !label) return;
  // The caret shows for the first half of each second since the last Refresh: at 0.3 s it is
  // there, at 0.7 s it is gone, at 1.2 s it is back.
  const bool caretShown = std::fmod(Clock::UnscaledTime() - editedAt, kBlinkSeconds) <= kBlinkSeconds / 2;
  if (!allSelected && !caretShown) return;
  const Affine own = list.Transform();
  const float size = label->Layout().FontSize();
  // Caret positions are in the label's space, so the list draws in that space until its own
  // transform is put back below.
  list.SetTransform(state.distortion * Affine::FromMatrix(label->GetNode().LocalToWorld()));
  if (state.clip) list.PushClip(*state.clip);
  if (allSelected) {
    PaintSelection(list, state);
  } else {
    const Vec2 foot = CaretPosition();
    list.AddPicture(nullptr,
                    {foot.x, foot.y - size * Font::kDescent, kCaretWidth, size * (Font::kAscent + Font::kDescent)},
                    label->GetColor() * state.tint);
  }
  if (state.clip) list.PopClip();
  list.SetTransform(own);
}

// A band behind each line of the text, in the label's colour made faint.
void TextField::PaintSelection(DrawList& list, const PaintState& state) const {
  const TextLayout& layout = label->Layout();
  const float size = layout.FontSize();
  Color band = label->GetColor() * state.tint;
  band.a *= 0.3f;
  int count = 0;
  for (size_t offset = 0; offset < text.size(); offset = After(text, offset)) ++count;
  Vec2 start = layout.CaretPosition(0);
  for (int index = 1; index <= count; ++index) {
    const Vec2 previous = layout.CaretPosition(index - 1);
    const Vec2 next = layout.CaretPosition(index);
    // For "ab\ncd", position 3 lies on the second line, so the first band closes at position 2,
    // after the "b". The second runs from position 3 to 5, the last index.
    const bool lineEnds = index == count || next.y != previous.y;
    if (!lineEnds) continue;
    const float end = next.y == previous.y ? next.x : previous.x;
    list.AddPicture(nullptr,
                    {start.x, start.y - size * Font::kDescent, end - start.x, size * (Font::kAscent + Font::kDescent)},
                    band);
    start = next;
  }
}

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text);
  fields("label", label);
  fields("placeholder", placeholder);
  fields("focusRing", focusRing);
  fields("characterLimit", characterLimit);
  fields("filter", filter);
  fields("multiline", multiline);
}

void TextField::OnFieldsSet() { SetTextSilently(std::string(text)); }

void TextField::OnDisable() {
  Control::OnDisable();
  // A field disabled during editing still fires onEndEdit and turns typing off.
  Unfocus();
}

void TextField::Update() {
  if (!focused) return;
  // Found before the keys are handled but acted on after them, so letters typed in the frame of
  // the press still go in.
  const bool pressedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !GetRect().ContainsScreenPoint(touch.position);
  });
  // Letters and keys in the order they came: a backspace after "Mo" in one frame takes the "o".
  const std::string_view typed = Input::TypedText();
  const std::vector<Key>& keys = Input::PressedKeys();
  size_t inserted = 0;
  for (size_t index = 0; index < keys.size() && focused; ++index) {
    // The clamp keeps the range inside the typed text and never lets it run backwards. The loop
    // ends with the focus: if "ab" comes with Enter after the "a", a single-line field submits
    // with the "a" and drops the "b".
    const size_t before = std::clamp(Input::TextBeforeKeys()[index], inserted, typed.size());
    Insert(typed.substr(inserted, before - inserted));
    inserted = before;
    HandleKey(keys[index]);
  }
  if (focused) Insert(typed.substr(inserted));
  if (pressedElsewhere) Unfocus();
}

// Typed and pasted text both pass here. A refused character is skipped, while one that breaks the
// limit ends the insertion and keeps what went in before it.
void TextField::Insert(std::string_view typed) {
  if (typed.empty()) return;
  // A selected text gives way to what is typed, and stays as it was if none of that is taken.
  const std::string replaced = allSelected ? text : std::string();
  // Cleared before the filter runs, so that Accepts judges each character against the text it will
  // join: a "-" may then replace a selected "-5".
  if (allSelected) {
    text.clear();
    caret = 0;
  }
  const size_t lengthBefore = text.size();
  for (size_t offset = 0; offset < typed.size();) {
    const char32_t character = NextCodePoint(typed, offset);
    std::string piece;
    AppendUtf8(piece, character);
    if (!Accepts(character)) continue;
    // Counted in UTF-16 units: with a limit of 3, "ab" has no room for an emoji of two units.
    if (characterLimit > 0 && Utf16Length(text) + Utf16Length(piece) > characterLimit) break;
    text.insert(caret, piece);
    caret += piece.size();
  }
  if (text.size() == lengthBefore) {
    if (allSelected) {
      text = replaced;
      caret = text.size();
    }
    return;
  }
  allSelected = false;
  Refresh();
  onValueChanged(std::string(text));
}

bool TextField::Accepts(char32_t character) const {
  if (character < ' ' && !(multiline && character == '\n')) return false;
  if (acceptsCharacter && !acceptsCharacter(character)) return false;
  // Nothing numeric may go in front of a minus sign. In "-5" a 3 is refused with the caret at 0,
  // but with the caret at 1 it gives "-35".
  const bool beforeSign = caret == 0 && text.starts_with('-');
  const bool numeric = !beforeSign && ((character >= '0' && character <= '9') || (character == '-' && caret == 0));
  switch (filter) {
    case TextFilter::Any: return true;
    case TextFilter::Integer: return numeric;
    case TextFilter::Decimal: return numeric || (character == '.' && !beforeSign && !ContainsText(text, "."));
    // The range check comes first because isalnum is undefined for values beyond an unsigned char.
    case TextFilter::Alphanumeric: return character < 0x80 && std::isalnum(static_cast<int>(character));
  }
  return true;
}

void TextField::HandleKey(Key key) {
  if (allSelected && (key == Key::Backspace || key == Key::Delete)) return Erase(0, text.size());
  switch (key) {
    case Key::Backspace: return Erase(Before(text, caret), caret);
    case Key::Delete: return Erase(caret, After(text, caret));
    case Key::Paste: return Insert(Device::Clipboard());
    // The frame is noted before Unfocus, so that HoldsEscape is already true for onEndEdit's
    // listeners.
    case Key::Escape: escapeTakenOnFrame = Clock::FrameCount(); return Unfocus();
    case Key::Enter:
      if (multiline) return Insert("\n");
      onSubmit(std::string(text));
      return Unfocus();
    case Key::SelectAll: allSelected = !text.empty(); break;
    case Key::Left: caret = allSelected ? 0 : Before(text, caret); break;
    case Key::Right: caret = allSelected ? text.size() : After(text, caret); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = text.size(); break;
    // Other keys leave before Refresh, so they neither drop the selection nor restart the blink.
    default: return;
  }
  if (key != Key::SelectAll) allSelected = false;
  Refresh();
}

void TextField::Erase(size_t from, size_t to) {
  allSelected = false;
  // Backspace at the start and Delete at the end come here with an empty range, and fire nothing.
  if (from == to) return;
  text.erase(from, to - from);
  caret = from;
  Refresh();
  onValueChanged(std::string(text));
}

void TextField::Refresh() {
  editedAt = Clock::UnscaledTime();
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (focusRing && focusRing->ActiveSelf() != focused) focusRing->SetActive(focused);
  if (!label) return;
  TextStyle style = label->Style();
  style.richText = false;
  style.wrap = multiline;
  if (multiline) {
    // Lines run down from the top and scroll rather than shrink.
    style.minSize = 0;
    style.verticalAlign = TextVerticalAlign::Top;
    style.overflow = TextOverflow::Overflow;
  }
  // Style and text go to the label before the two calls below, which measure it.
  label->SetStyle(style);
  label->SetText(text);
  KeepCaretInView();
  KeepLinesInView();
}

// Slides a line that is longer than the label.
void TextField::KeepCaretInView() {
  float wanted = 0;
  if (focused && !multiline) {
    const Rect box = label->GetRect().LocalRect();
    const float x = CaretPosition().x;
    // The bounds are the least and the greatest slide that show the caret. With a box from 0 to
    // 100 and the caret at 150, they are 53 and 150, so a label not yet slid moves by 53 and the
    // caret ends at the right edge.
    if (label->PreferredWidth() > box.width) wanted = Clamp(scrolled, x + kCaretWidth - box.Max().x, x - box.x);
  }
  if (wanted == scrolled) return;
  // Only the difference is applied, so the label's own position returns when the slide goes back
  // to 0.
  label->GetRect().SetAnchoredPosition(label->GetRect().AnchoredPosition() + Vec2(scrolled - wanted, 0));
  scrolled = wanted;
}

// Moves the lines of a multi-line text up by as much as they are taller than the label, no further, and so that the
// caret of a field being edited stays in sight.
void TextField::KeepLinesInView() {
  if (!multiline) return;
  const Rect box = label->GetRect().LocalRect();
  const float overflow = std::max(0.0f, label->PreferredHeight() - box.height);
  float wanted = Clamp(scrolledDown, 0.0f, overflow);
  if (focused && overflow > 0) {
    const float size = label->Layout().FontSize();
    const float foot = CaretPosition().y;
    // Y grows upwards. With a box from 0 to 100 and a caret spanning -50 to -30, the bounds are 50
    // and 130, so lines at 0 move up by 50.
    wanted = Clamp(wanted, box.y - (foot - size * Font::kDescent), box.Max().y - (foot + size * Font::kAscent));
    // Clamped again, as the caret's bounds may reach past the overflow.
    wanted = Clamp(wanted, 0.0f, overflow);
  }
  ScrollLinesTo(wanted);
}

void TextField::ScrollLinesTo(float down) {
  if (down != scrolledDown) {
    label->GetRect().SetAnchoredPosition(label->GetRect().AnchoredPosition() + Vec2(0, down - scrolledDown));
    scrolledDown = down;
  }
  if (!verticalScrollbar) return;
  const float height = label->GetRect().LocalRect().height;
  const float overflow = std::max(0.0f, label->PreferredHeight() - height);
  const float whole = height + overflow;
  verticalScrollbar->SetHandleSize(whole > 0 ? height / whole : 1);
  verticalScrollbar->SetValue(overflow > 0 ? 1 - scrolledDown / overflow : 1);
}

void TextField::OnScrollbarMoved(float value) {
  if (!label || !multiline) return;
  const float overflow = std::max(0.0f, label->PreferredHeight() - label->GetRect().LocalRect().height);
  // The inverse of the value set in ScrollLinesTo: with an overflow of 50, a value of 0.2 scrolls
  // down by 40.
  const float down = Clamp((1 - value) * overflow, 0.0f, overflow);
  // The bar that this field has just set calls back here.
  if (std::abs(down - scrolledDown) < 0.5f) return;
  ScrollLinesTo(down);
}

// Turns the byte offset into a count of code points: a caret at byte 3 of "aé" has index 2. Needs
// a label.
Vec2 TextField::CaretPosition() const {
  int index = 0;
  for (size_t offset = 0; offset < caret; offset = After(text, offset)) ++index;
  return label->Layout().CaretPosition(index);
}

}  // namespace fern::platform
