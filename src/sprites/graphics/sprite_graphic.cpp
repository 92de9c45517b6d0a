/*
 * Passes each drawing call on to the installed strategy, and answers with an empty value or zero
 * when there is none. Renderers is the exception: it keeps its own list of the renderers under the
 * strategy's scene object. That list follows the current root, so a new strategy or a reloaded
 * node is noticed at the next call rather than when it is set.
 */
#include "sprites/graphics/sprite_graphic.h"

#include <utility>

#include "platform/draw/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_watch.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern {

// Defined here because TreeWatch is only declared in the header, and the unique_ptr needs the
// whole type to destroy it.
SpriteGraphic::SpriteGraphic() = default;
SpriteGraphic::~SpriteGraphic() = default;

// The result refers to the shared cache, which a later call may clear and refill, so don't hold on
// to it or its elements. Being const does not make it safe to call from several threads.
const std::vector<SpriteGraphic::Part>& SpriteGraphic::Renderers() const {
  const Ref<platform::Node> root = GetSceneObject();
  if (!root) {
    listedFrom.reset();
    renderers.clear();
    return renderers;
  }
  if (!listedFrom || listedFrom->Root() != root) {
    listedFrom = std::make_unique<platform::TreeWatch>(root);
    // Any value other than the current shape forces the first listing. At shape 0 the subtraction
    // wraps to the largest uint64_t, which still differs.
    listedShape = listedFrom->Shape() - 1;  // nothing listed from it yet
  }
  if (listedFrom->Shape() != listedShape) {
    listedShape = listedFrom->Shape();
    renderers.clear();
    for (Ref<platform::Renderer>& renderer : root->GetComponentsInChildren<platform::Renderer>()) {
      // The cast is done once per listing, before the reference is moved into the Part, and gives
      // null for any other kind of renderer.
      const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
      renderers.push_back({std::move(renderer), skeleton});
    }
  }
  return renderers;
}

void SpriteGraphic::LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver) {
  if (strategy) strategy->LoadResource(resName, go, loadOver);
}

void SpriteGraphic::Destory() {
  // The strategy stays installed afterwards, so later calls still reach it until SetStrategy
  // replaces it.
  if (strategy) strategy->Destory();
}

Ref<platform::Node> SpriteGraphic::GetSceneObject() const { return strategy ? strategy->GetSceneObject() : nullptr; }

void SpriteGraphic::Display() {
  if (strategy) strategy->Display();
}

void SpriteGraphic::Hide() {
  if (strategy) strategy->Hide();
}

void SpriteGraphic::LoadCollider() {
  if (strategy) strategy->LoadCollider();
}

void SpriteGraphic::EnableCollider(bool enable) {
  if (strategy) strategy->EnableCollider(enable);
}

void SpriteGraphic::DisabledCollider(bool disabled) {
  if (strategy) strategy->DisabledCollider(disabled);
}

MaybeText SpriteGraphic::GetSortingLayer() const { return strategy ? strategy->GetSortingLayer() : MaybeText(); }

int SpriteGraphic::GetSortingLayerOrder() const { return strategy ? strategy->GetSortingLayerOrder() : 0; }

void SpriteGraphic::SetSortingLayer(std::string_view layer) {
  if (strategy) strategy->SetSortingLayer(layer);
}

void SpriteGraphic::SetSortingLayer(std::string_view layer, int orderInLayer) {
  if (strategy) strategy->SetSortingLayer(layer, orderInLayer);
}

void SpriteGraphic::SetColor(Color col) {
  if (strategy) strategy->SetColor(col);
}

void SpriteGraphic::SetFloatValue(std::string_view parameter, float value) {
  if (strategy) strategy->SetFloatValue(parameter, value);
}

void SpriteGraphic::SetDirection(int dir) {
  if (strategy) strategy->SetDirection(dir);
}

int SpriteGraphic::GetDirection() const { return strategy ? strategy->GetDirection() : 0; }

void SpriteGraphic::SetV2Position(Vec2 v2p) {
  if (strategy) strategy->SetV2Position(v2p);
}

Vec2 SpriteGraphic::GetV2Position() const { return strategy ? strategy->GetV2Position() : Vec2(); }

void SpriteGraphic::SetSize(Vec3 size) {
  if (strategy) strategy->SetSize(size);
}

}  // namespace fern
