/*
 * Opens a copy of the authored list, with a toggle for each option, over a large invisible button
 * that closes it when tapped. Show builds blocker, list and items anew, and Hide destroys them,
 * also when the options change or the control is disabled. Values pass through SetValueSilently,
 * which clamps them and updates the caption; SetValue adds the event.
 */
#include "platform/widgets/dropdown.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "base/lists.h"
#include "platform/scene/fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/toggle_group.h"

namespace fern::platform {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kBlockerSize = 20000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // The open items hold indices into the old options, so they must go first.
  Hide();
  options = std::move(texts);
  // A value past the new end falls back to the first option, not the last: 4 with three options
  // becomes 0.
  SetValueSilently(value < Count(options) ? value : 0);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  // Compares after clamping: with three options, 9 becomes 2 and fires nothing if 2 was already
  // chosen.
  if (value != before) onValueChanged(int(value));
}

void Dropdown::SetValueSilently(int index) {
  // Without options the inner result is at most -1, and the outer max makes it 0.
  value = std::max(std::min(index, Count(options) - 1), 0);
  if (caption) caption->SetText(options.empty() ? std::string_view() : options[value]);
}

void Dropdown::Show() {
  if (IsOpen() || !list || options.empty()) return;
  AddBlocker();
  openList = list->Clone(list->Parent());
  openList->SetName("Open List");
  openList->GetOrAddComponent<Canvas>()->SetSortingOrder(kListSortingOrder);
  // Its own group keeps the items out of any group round the drop-down.
  openList->GetOrAddComponent<ToggleGroup>()->allowSwitchOff = true;
  AddItems(*openList->GetComponentInChildren<Toggle>(true));
  openList->SetActive(true);
  // The list's rectangle must be settled before KeepListOnScreen measures it.
  LayOutNow(*openList);
  KeepListOnScreen();
}

void Dropdown::Hide() {
  // Both members are emptied before anything is destroyed, so a nested or repeated Hide finds
  // nothing to do.
  for (const Ref<Node>& node : {std::exchange(openList, nullptr), std::exchange(blocker, nullptr)}) {
    if (!node) continue;
    node->SetActive(false);
    node->Destroy();
  }
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (IsUsable()) Show();
}

void Dropdown::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("options", options);
  fields("value", value);
  fields("caption", caption);
  fields("list", list);
}

void Dropdown::Validate() const {
  const Ref<Toggle> item = list ? list->GetComponentInChildren<Toggle>(true) : nullptr;
  // Show and AddItems use the toggle and its text without checking.
  if (!item || !item->GetNode().GetComponentInChildren<Text>(true)) {
    throw ArgumentError("a drop-down needs a list that holds a toggle with a text");
  }
}

void Dropdown::OnFieldsSet() {
  // Without options the authored value is kept, where clamping would turn it into 0.
  if (!options.empty()) SetValueSilently(value);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Hide();
}

void Dropdown::AddItems(Toggle& pattern) {
  Node& patternNode = pattern.GetNode();
  for (int i = 0; i < Count(options); ++i) {
    const Ref<Node> item = patternNode.Clone(patternNode.Parent());
    item->SetName("Item " + std::to_string(i));
    item->SetActive(true);
    item->GetComponentInChildren<Text>(true)->SetText(options[i]);
    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // Set silently and before the listener is added, so building the list chooses nothing.
    toggle->SetOnSilently(i == value);
    toggle->onValueChanged.Add({this, [this, i](bool on) {
                                  // The item of the old choice goes off first, also when it is the one clicked.
                                  Hide();
                                  // Going from 0 to 2, item 0 goes off and only closes the list;
                                  // item 2 then goes on and sets the value. Clicking the current
                                  // item just closes.
                                  if (on) SetValue(i);
                                }});
  }
  patternNode.SetActive(false);
}

void Dropdown::AddBlocker() {
  blocker = Node::Create("Blocker", &GetNode());
  blocker->SetLayer(GetNode().Layer());
  // One below the list, so the items stay above the blocker and get their taps.
  blocker->AddComponent<Canvas>()->SetSortingOrder(kListSortingOrder - 1);
  blocker->GetComponent<RectLayout>()->SetSize(Vec2(kBlockerSize));
  blocker->AddComponent<Button>()->onClick.Add({this, &Dropdown::Hide});
  // Keeps drags from a list round the drop-down.
  blocker->AddComponent<EventTrigger>();
  blocker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
}

// A list that would hang below the screen unfolds upwards.
void Dropdown::KeepListOnScreen() {
  RectLayout* rect = RectLayout::Of(*openList);
  if (rect->LocalToScreen(rect->LocalRect().Min()).y >= 0) return;
  // Puts the list's bottom at the control's top: with the top at 120 and the bottom at -80, it
  // rises by 200.
  const Vec3 rise(0, GetRect().WorldBounds().Max().y - rect->WorldBounds().y, 0);
  openList->SetPosition(openList->Position() + rise);
}

}  // namespace fern::platform
