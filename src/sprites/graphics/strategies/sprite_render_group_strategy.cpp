/*
 * Instantiates a template under the given node, gathers the sprite renderers in it, and takes the
 * colliders from those renderers' nodes. LoadResource must come before LoadCollider, which walks
 * the renderer list.
 */
#include "sprites/graphics/strategies/sprite_render_group_strategy.h"

#include "assets/resource_manager.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"

namespace fern {

void SpriteRenderGroupStrategy::LoadResource(std::string_view name, const Ref<platform::Node>& go,
                                             const Action<>& loadOver) {
  resName = name;
  ownerGo = ResourceManager::GetInstance().Instantiate(name, go);
  renderers.clear();
  if (ownerGo) renderers = ownerGo->GetComponentsInChildren<platform::SpriteRenderer>();
  // Runs even when nothing was instantiated, so the callback does not prove that there is a node.
  if (loadOver) loadOver();
}

// Each picture brings its own box.
void SpriteRenderGroupStrategy::LoadCollider() {
  colliders.clear();
  for (const Ref<platform::SpriteRenderer>& renderer : renderers) {
    if (!renderer) continue;
    // A collider on a node without a sprite renderer is not collected, so EnableCollider does not
    // reach it.
    if (const Ref<platform::Collider> box = renderer->GetNode().GetComponent<platform::Collider>()) {
      colliders.push_back(box);
    }
  }
}

void SpriteRenderGroupStrategy::Destory() {
  if (ownerGo) ownerGo->Destroy();
  ownerGo = nullptr;
}

}  // namespace fern
