/*
 * Holds a last-in, first-out stack of objects for each registered template name, up to its
 * capacity. AsyncSceneObject::Dispose offers an object through Recycle and stops there if it is
 * taken; AgoManager::Create asks Get before it makes a new one.
 */
#include "assets/proxies/ago_pool.h"

#include "assets/proxies/async_scene_object.h"
#include "base/lists.h"

namespace fern {

void AgoPool::Register(std::string_view prefabName, int capacity) {
  if (!prefabName.empty()) poolMap.TryAdd(std::string(prefabName), {capacity, {}});
}

void AgoPool::Unregister(std::string_view prefabName) {
  // The name goes first, or its objects would only come back into the pool.
  const PoolEnity pool = poolMap.GetOr(prefabName);
  poolMap.Remove(prefabName);
  for (const Ptr<AsyncSceneObject>& object : pool.data) object->Dispose();
}

void AgoPool::UnregisterAll() {
  for (const std::string& prefabName : poolMap.Keys()) Unregister(prefabName);
}

bool AgoPool::HasSpace(std::string_view prefabName) const {
  const PoolEnity* pool = poolMap.Find(prefabName);
  return pool && Count(pool->data) < pool->capacity;
}

bool AgoPool::Recycle(AsyncSceneObject& object) {
  PoolEnity* pool = poolMap.Find(object.prefabName);
  // Tested before the room check, so disposing of a pooled object again neither stores it twice,
  // which would hand it to two users, nor destroys it because the pool is full.
  if (pool && Contains(pool->data, &object)) return true;
  if (!HasSpace(object.prefabName)) return false;
  pool->data.emplace_back(&object);
  return true;
}

Ptr<AsyncSceneObject> AgoPool::Get(std::string_view prefabName) {
  PoolEnity* pool = poolMap.Find(prefabName);
  if (!pool || pool->data.empty()) return nullptr;
  const Ptr<AsyncSceneObject> object = pool->data.back();
  pool->data.pop_back();
  return object;
}

}  // namespace fern
