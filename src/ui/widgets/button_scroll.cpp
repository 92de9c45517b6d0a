/*
 * Passes drags on a node to the scroll view above it. ButtonScroll hears them from an event
 * trigger and also locks the node's control while fingers drag: the first finger saves the
 * interactable flag and clears it, and the last one to lift writes it back. Disabling the
 * component or a system pause ends the lock early through ForceStop. UIBtnGrag receives the drags
 * as a handler itself and locks nothing.
 */
#include "ui/widgets/button_scroll.h"

#include "core/messages.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/control.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/scroll_view.h"

namespace fern {

using platform::PointerEvent;
using platform::TriggerType;

void ButtonScroll::Start() {
  m_eventTrigger = GetNode().GetComponent<platform::EventTrigger>();
  scrollView = GetNode().GetComponentInParent<platform::ScrollView>();
  // Without both a scroll view and a trigger no handler is added, so m_selectable stays empty too.
  if (!scrollView || !m_eventTrigger) return;
  m_eventTrigger->Add(TriggerType::BeginDrag, {this, &ButtonScroll::OnBeginDrag});
  m_eventTrigger->Add(TriggerType::Drag, {this, &ButtonScroll::OnDrag});
  m_eventTrigger->Add(TriggerType::EndDrag, {this, &ButtonScroll::OnEndDrag});
  m_selectable = GetNode().GetComponent<platform::Control>();
}

void ButtonScroll::OnEnable() { subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &ButtonScroll::OnSystemPause}); }

void ButtonScroll::OnDisable() {
  subscriptions.Clear();
  ForceStop();
}

void ButtonScroll::OnBeginDrag(PointerEvent& pointer) {
  if (scrollView) scrollView->OnBeginDrag(pointer);
  if (!m_selectable) return;
  // Only the first finger saves the flag. A second one would read the false set below, and the
  // button would stay locked after the drag.
  if (fingerCount++ > 0) return;
  tempInteractable = m_selectable->Interactable();
  m_selectable->SetInteractable(false);
}

void ButtonScroll::OnDrag(PointerEvent& pointer) {
  if (scrollView) scrollView->OnDrag(pointer);
}

void ButtonScroll::OnEndDrag(PointerEvent& pointer) {
  if (scrollView) scrollView->OnEndDrag(pointer);
  if (!m_selectable) return;
  if (fingerCount-- == 1) m_selectable->SetInteractable(tempInteractable);
}

void ButtonScroll::OnSystemPause(bool paused, int64_t) {
  if (paused) ForceStop();
}

void ButtonScroll::ForceStop() {
  // With no finger counted there is no lock to undo, and writing tempInteractable would replace
  // the control's present flag with an old one.
  if (!scrollView || !m_selectable || fingerCount <= 0) return;
  fingerCount = 0;
  m_selectable->SetInteractable(tempInteractable);
}

void UIBtnGrag::Describe(platform::Fields& fields) {
  Widget::Describe(fields);
  fields("scrollRect", scrollRect);
}

void UIBtnGrag::OnBeginDrag(PointerEvent& pointer) {
  if (scrollRect) scrollRect->OnBeginDrag(pointer);
}

void UIBtnGrag::OnDrag(PointerEvent& pointer) {
  if (scrollRect) scrollRect->OnDrag(pointer);
}

void UIBtnGrag::OnEndDrag(PointerEvent& pointer) {
  if (scrollRect) scrollRect->OnEndDrag(pointer);
}

}  // namespace fern
