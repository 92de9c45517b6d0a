/*
 * Builds one node named after the resource, gives it a sprite renderer with the picture of that
 * name, and hangs it under the given parent. LoadCollider works from the same node and name, so it
 * has to follow LoadResource.
 */
#include "sprites/graphics/strategies/sprite_render_strategy.h"

#include "assets/resource_manager.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"

namespace fern {

void SpriteRenderStrategy::LoadResource(std::string_view name, const Ref<platform::Node>& go,
                                        const Action<>& loadOver) {
  resName = name;
  ownerGo = platform::Node::Create(name);
  const Ref<platform::SpriteRenderer> renderer = ownerGo->AddComponent<platform::SpriteRenderer>();
  renderer->SetPicture(ResourceManager::GetInstance().LoadAssets<platform::Picture>(name));
  renderers = {renderer};
  // A parent that is scaled while this loads must not scale the picture yet.
  ownerGo->SetParent(go, true);
  // Comes after SetParent, since a local position counts from the parent: zero puts the picture at
  // the parent's origin.
  ownerGo->SetLocalPosition({});
  if (loadOver) loadOver();
}

void SpriteRenderStrategy::LoadCollider() { colliders = ColliderHelper::LoadCollider(ownerGo, resName); }

void SpriteRenderStrategy::Destory() {
  if (ownerGo) ownerGo->DestroyImmediate();
}

}  // namespace fern
