/*
 * Keeps one list of strong references to scene object proxies, so that they live on until they are
 * disposed and call Remove. Lookups by node walk that list, which gives a node that already has a
 * proxy the same one again.
 */
#include "assets/proxies/ago_manager.h"

#include "assets/proxies/prefab_tree_manager.h"
#include "base/lists.h"

namespace fern {

Ptr<AsyncSceneObject> AgoManager::Create(std::string_view prefabName, const Ref<AsyncTransform>& parent,
                                         const AsyncSceneObject::Callback& callback) {
  if (const Ptr<AsyncSceneObject> pooled = pool.Get(prefabName)) return pooled;
  const Ptr<AsyncSceneObject> object = agos.emplace_back(Make<AsyncSceneObject>(prefabName, parent, callback));
  PrefabTreeManager::GetInstance().BuildAgo(*object);
  return object;
}

Ptr<AsyncSceneObject> AgoManager::GetOrCreate(const Ref<platform::Node>& node) {
  if (!node) return nullptr;
  for (const Ptr<AsyncSceneObject>& object : agos) {
    if (object->sceneObject() == node) return object;
  }
  // Convert calls back into GetOrCreate, so this climbs to the root first: for root/a/b the
  // proxies are listed as root, a, b.
  const Ptr<AsyncTransform> parent = Convert(node->Parent());
  return agos.emplace_back(Make<AsyncSceneObject>(*node, parent));
}

Ptr<AsyncTransform> AgoManager::Convert(const Ref<platform::Node>& node) {
  return node ? GetOrCreate(node)->transform() : nullptr;
}

Ptr<AsyncSceneObject> AgoManager::GetOrCreateChild(AsyncTransform& parent, std::string_view name) {
  if (const Ptr<AsyncTransform> child = parent.GetChild(name)) return child->Owner().Lock();
  // With a loaded parent the real child decides. Before that, a placeholder is made from the name
  // alone and bound when the parent's node arrives.
  if (parent.isDone()) return GetOrCreate(parent.innerTrans().Find(name));
  return agos.emplace_back(Make<AsyncSceneObject>(parent, name));
}

void AgoManager::Remove(const AsyncSceneObject& object) { RemoveFirst(agos, &object); }

}  // namespace fern
