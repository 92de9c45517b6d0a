/*
 * Sends clips and settings to all loaded faces, and puts questions to the one that is shown. A
 * derived class sets the root, adds faces and picks the shown one; before that the setters reach
 * nobody and the getters give defaults. Events travel the other way: Relay subscribes to a
 * controller and repeats what it reports to this strategy's own listeners.
 */
#include "sprites/graphics/skeletal/spine_strategy.h"

#include "platform/scene/node.h"

namespace fern {

void SpineStrategy::SetAnimation(std::string_view animName, bool isloop) {
  // A clip that no face has is logged once for each of them.
  for (const Ptr<SpineController>& face : faces) face->SetAnimation(animName, isloop);
}

void SpineStrategy::AddAnimation(std::string_view animName, bool isloop) {
  for (const Ptr<SpineController>& face : faces) face->AddAnimation(animName, isloop);
}

float SpineStrategy::GetAnimationDuration(std::string_view animName) const {
  return shown ? shown->GetAnimationDuration(animName) : 0;
}

void SpineStrategy::SetPause(bool pause) {
  for (const Ptr<SpineController>& face : faces) face->SetPause(pause);
}

// The root is left alone, since a strategy may have been handed that node instead of making it.
// The list must end up empty, because loaders take its first entry as the shown face.
void SpineStrategy::Destory() {
  for (const Ptr<SpineController>& face : faces) face->Desotry();
  faces.clear();
  shown = nullptr;
}

void SpineStrategy::Display() {
  if (shown) shown->Display();
}

void SpineStrategy::Hide() {
  if (shown) shown->Hide();
}

void SpineStrategy::LoadCollider() {
  for (const Ptr<SpineController>& face : faces) face->LoadCollider();
}

void SpineStrategy::EnableCollider(bool enable) {
  for (const Ptr<SpineController>& face : faces) face->EnableCollider(enable);
}

void SpineStrategy::DisabledCollider(bool disabled) {
  for (const Ptr<SpineController>& face : faces) face->DisabledCollider(disabled);
}

MaybeText SpineStrategy::GetSortingLayer() const { return shown ? shown->GetSortingLayer() : MaybeText(); }

// Gives 0 with no face shown, but -1 when the shown face has no renderer.
int SpineStrategy::GetSortingLayerOrder() const { return shown ? shown->GetSortingLayerOrder() : 0; }

void SpineStrategy::SetSortingLayer(std::string_view layer) {
  for (const Ptr<SpineController>& face : faces) face->SetSortingLayer(layer);
}

void SpineStrategy::SetSortingLayer(std::string_view layer, int orderInLayer) {
  for (const Ptr<SpineController>& face : faces) face->SetSortingLayer(layer, orderInLayer);
}

void SpineStrategy::SetColor(Color col) {
  for (const Ptr<SpineController>& face : faces) face->SetColor(col);
}

void SpineStrategy::SetFloatValue(std::string_view parameter, float value) {
  for (const Ptr<SpineController>& face : faces) face->SetFloatValue(parameter, value);
}

void SpineStrategy::SetDirection(int value) {
  if (value == dir) return;
  // Stored before the turn, so GetDirection already gives the new facing inside Turn.
  dir = value;
  Turn(value);
}

void SpineStrategy::SetSize(Vec3 size) {
  for (const Ptr<SpineController>& face : faces) face->SetSize(size);
}

void SpineStrategy::AddFace(const Ptr<SpineController>& face, std::string_view skeletonName) {
  // The root has to be set by now, as it becomes the new skeleton's parent. Relaying starts after
  // loading, so nothing reported during the load is passed on.
  face->LoadResources(skeletonName, scRoot);
  faces.push_back(face);
  Relay(*face);
}

void SpineStrategy::Relay(SpineController& face) {
  face.AddAnimationInfoListener(
      {this, [this](AnimationStage stage, std::string_view name) { onAnimInfo(stage, name); }});
}

}  // namespace fern
