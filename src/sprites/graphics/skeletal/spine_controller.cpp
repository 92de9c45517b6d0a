/*
 * Passes clip, look, sorting and touch calls on to one skeleton, through handles to its node,
 * skeleton, renderer and colliders. A derived class fills the handles when it loads; where one is
 * empty, the calls that need it do nothing and the getters give a neutral answer. Starting or
 * queueing a clip goes through CanPlay first, which logs a missing one.
 */
#include "sprites/graphics/skeletal/spine_controller.h"

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern {

// Listeners go first, so whatever the skeleton reports while its node is destroyed reaches none of
// them.
void SpineController::Desotry() {
  onAnimInfo.Clear();
  if (go) go->Destroy();
  skeleton = nullptr;
  renderer = nullptr;
}

void SpineController::SetParenter(const Ref<platform::Node>& parent) {
  if (!go || !parent) return;
  go->SetParent(parent, false);
  go->SetLocalPosition({});
}

bool SpineController::CanPlay(std::string_view complaint, std::string_view animName) const {
  // Duration gives an optional, so a clip of 0 seconds still counts as present.
  if (skeleton && skeleton->Data() && skeleton->Data()->Duration(animName)) return true;
  if (go) {
    // The complaint ends in an open bracket that this format closes: a missing "run" on "hero"
    // ends in "[run] resource name[hero]".
    platform::Log::Error(Format("{0}{1}] resource name[{2}]", complaint, animName, resName));
  }
  return false;
}

void SpineController::SetAnimation(std::string_view animName, bool isloop) {
  if (!CanPlay("SetAnimation Funcation Animation lose animation name[", animName)) return;
  skeleton->SetAnimation(animName, isloop);
}

void SpineController::AddAnimation(std::string_view animName, bool isloop) {
  if (!CanPlay("AddAnimation Funcation Animation lose animation name[", animName)) return;
  skeleton->AddAnimation(animName, isloop);
}

float SpineController::GetAnimationDuration(std::string_view animName) const {
  // Asks the data directly and not through CanPlay, so a missing clip gives 0 without a log line.
  if (!skeleton || !skeleton->Data()) return 0;
  return skeleton->Data()->Duration(animName).value_or(0);
}

void SpineController::SetPause(bool pause) {
  // Lifting the pause sets the speed to 1, whatever it was before.
  if (skeleton) skeleton->timeScale = pause ? 0.0f : 1.0f;
}

void SpineController::SetDir(bool origin) {
  // Mirroring uses the skeleton's own scale and SetSize the node's, so neither undoes the other.
  if (skeleton) skeleton->scaleX = origin ? 1.0f : -1.0f;
}

void SpineController::SetSize(Vec3 size) {
  if (go) go->SetLocalScale(size);
}

// The figure's saturation, from 0 for grey to 1 for full colour.
void SpineController::SetColor(Color col) { SetFloatValue("_saturability", col.a); }

void SpineController::SetFloatValue(std::string_view parameter, float value) {
  if (renderer) renderer->SetFloat(parameter, value);
}

void SpineController::SetShown(bool shown) {
  if (!renderer) return;
  renderer->visible = shown;
  // The colliders follow the picture. Without a renderer the early return leaves them as they
  // were.
  EnableCollider(shown);
}

MaybeText SpineController::GetSortingLayer() const {
  return renderer ? MaybeText(renderer->SortingLayerName()) : MaybeText();
}

int SpineController::GetSortingLayerOrder() const { return renderer ? renderer->sortingOrder : -1; }

void SpineController::SetSortingLayer(std::string_view layer) {
  if (renderer) renderer->SetSortingLayerName(layer);
}

void SpineController::SetSortingLayer(std::string_view layer, int orderInLayer) {
  if (!renderer) return;
  renderer->SetSortingLayerName(layer);
  renderer->sortingOrder = orderInLayer;
}

void SpineController::LoadCollider() { touch.colliders = ColliderHelper::LoadCollider(go, resName); }

}  // namespace fern
