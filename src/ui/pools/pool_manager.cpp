#include "ui/pools/pool_manager.h"

#include "platform/scene/node.h"

namespace fern::ReUsePool {

using platform::Node;

Ptr<IReUse> PoolClass::Spawn() {
  const Ptr<IReUse> object = Pool::Spawn();
  if (object) object->Spawn();
  return object;
}

void PoolClass::UnSpawn(const Ptr<IReUse>& object) {
  Pool::UnSpawn(object);
  object->UnSpawn();
}

void PoolClass::ReUseOverflowRelease(const Ptr<IReUse>& object) { object->ReUseOverflowRelease(); }

Ref<Node> PoolGo::Spawn() {
  const Ref<Node> node = Pool::Spawn();
  if (node) node->SetActive(true);
  return node;
}

void PoolGo::UnSpawn(const Ref<Node>& node) {
  if (!node) return;
  node->SetActive(false);
  Pool::UnSpawn(node);
}

void PoolGo::ReUseOverflowRelease(const Ref<Node>& node) {
  if (node) node->Destroy();
}

Ptr<IReUse> PoolManager::SpawnReUse(std::string_view poolName) {
  const auto pool = classPools.find(poolName);
  return pool == classPools.end() ? nullptr : pool->second.Spawn();
}

void PoolManager::UnSpawnClass(const Ptr<IReUse>& object) {
  const IReUse& pooled = *object;
  classPools[fern::TypeName(typeid(pooled))].UnSpawn(object);
}

Ref<Node> PoolManager::SpawnObject(std::string_view resName) {
  const auto pool = objectPools.find(resName);
  return pool == objectPools.end() ? nullptr : pool->second.Spawn();
}

void PoolManager::UnSpawnObject(std::string_view poolName, const Ref<Node>& node) {
  objectPools[std::string(poolName)].UnSpawn(node);
}

void PoolManager::SetSpawnObjectCapacity(std::string_view poolName, int capacity) {
  objectPools[std::string(poolName)].SetCapacity(capacity);
}

void PoolManager::PoolClear(std::string_view poolName) {
  if (const auto pool = classPools.find(poolName); pool != classPools.end()) pool->second.Clear();
  if (const auto pool = objectPools.find(poolName); pool != objectPools.end()) pool->second.Clear();
}

void PoolManager::Clear() {
  for (auto& [name, pool] : std::exchange(classPools, {})) pool.Clear();
  for (auto& [name, pool] : std::exchange(objectPools, {})) pool.Clear();
}

}  // namespace fern::ReUsePool
