/*
 * Keeps a map widget out of sight during a drag and moves its renderers between sorting layers. A
 * drag sets a flag that masks SetActive, so an activation that arrives meanwhile comes to nothing.
 * The renderers are gathered once, in Init, and the layer methods work on that list.
 */
#include "hud/core/hud_view_base.h"

#include "platform/draw/sortable.h"
#include "platform/scene/node.h"

namespace fern {

void HUDViewBase::Init(const Ref<Node>& go) {
  HUDBase::Init(go);
  if (go) allRenderers = go->GetComponentsInChildren<platform::Sortable>(true);
}

void HUDViewBase::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDBase::Refresh(newModel);
  model = HudModel();
}

void HUDViewBase::OnDrag() {
  if (!FollowsDrags()) return;
  isDraging = true;
  SetActive(root, false);
}

// The flag is cleared before Show, since SetActive turns down activations while it is set. A
// widget hidden during the drag stays hidden.
void HUDViewBase::OnEndDrag() {
  if (!FollowsDrags()) return;
  isDraging = false;
  if (IsShowing()) Show();
}

void HUDViewBase::SetActive(const Ref<Node>& go, bool isActive) { HUDBase::SetActive(go, isActive && !isDraging); }

std::string HUDViewBase::GetSortingLayer() const {
  if (allRenderers.empty() || !allRenderers.front()) return std::string(LayerName);
  return allRenderers.front()->SortingLayerName();
}

void HUDViewBase::SetSortingLayer(std::string_view layer) {
  for (const auto& renderer : allRenderers) {
    if (renderer) renderer->SetSortingLayerName(layer);
  }
}

}  // namespace fern
