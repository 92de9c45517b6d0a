/*
 * Passes the scene's taps, drags and frame updates on to the bound view, and drops them while none
 * is bound.
 */
#include "hud/core/hud_component.h"

#include "hud/core/hud_base.h"
#include "hud/parts/hud_button.h"
#include "platform/scene/node.h"

namespace fern {

void HUDComponent::BindHUDView(const Ref<HUDBase>& hud) {
  hudView = hud;
  // Gathered afresh at each binding, so buttons of an earlier one don't linger.
  hudButtons.clear();
  for (const auto& button : GetNode().GetComponentsInChildren<HUDButton>()) hudButtons.emplace_back(&button->GetNode());
}

void HUDComponent::OnButtonClick(const Ref<platform::Node>& go) {
  if (hudView) hudView->OnClick(go);
}

void HUDComponent::OnDrag() {
  if (hudView) hudView->OnDrag();
}

void HUDComponent::OnEndDrag() {
  if (hudView) hudView->OnEndDrag();
}

void HUDComponent::Update() {
  if (hudView) hudView->OnUpdate();
}

}  // namespace fern
