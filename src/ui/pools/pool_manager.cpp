/*
 * Adds to the shared holding in Pool what plain objects and nodes each need on the way in and out.
 * PoolManager routes calls by pool name to one of two controllers, whose pools then notify the
 * objects or switch the nodes on and off.
 */
#include "ui/pools/pool_manager.h"

#include "platform/scene/node.h"

namespace fern::ReUsePool {

using platform::Node;

Ptr<IReUse> PoolClass::Spawn(std::string_view name) {
  const Ptr<IReUse> t = Pool::Spawn(name);
  if (t) t->Spawn();
  return t;
}

void PoolClass::UnSpawn(std::string_view poolName, const Ptr<IReUse>& t) {
  if (!t) return;
  // In a full pool this calls ReUseOverflowRelease, so an overflowing object hears that before its
  // UnSpawn.
  Pool::UnSpawn(poolName, t);
  t->UnSpawn();
}

void PoolClass::ReUseOverflowRelease(const Ptr<IReUse>& t) { t->ReUseOverflowRelease(); }

Ref<Node> PoolGo::Spawn(std::string_view name) {
  // An empty handle can mean a destroyed node or an empty pool; HeldCount tells them apart, and
  // each pass removes one entry, so the loop ends.
  Ref<Node> t;
  while (!t && HeldCount() > 0) t = Pool::Spawn(name);
  if (t) t->SetActive(true);
  return t;
}

void PoolGo::UnSpawn(std::string_view poolName, const Ref<Node>& t) {
  if (!t) return;
  t->SetActive(false);
  Pool::UnSpawn(poolName, t);
}

void PoolGo::ReUseOverflowRelease(const Ref<Node>& t) {
  if (t) t->Destroy();
}

Pool<Ptr<IReUse>>& PoolClassController::CreatePool(std::string_view poolName) {
  return Register(poolName, std::make_unique<PoolClass>(poolName));
}

Pool<Ref<Node>>& PoolObjectController::CreatePool(std::string_view poolName) {
  return Register(poolName, std::make_unique<PoolGo>(poolName));
}

void PoolManager::UnSpawnClass(const Ptr<IReUse>& t) {
  if (!t) return;
  // Through a reference to a polymorphic class, typeid gives the object's actual class, not
  // IReUse.
  const IReUse& pooled = *t;
  poolClassController.UnSpawn(ClassPoolName(typeid(pooled)), t);
}

std::string PoolManager::ClassPoolName(const std::type_info& type) {
  // For "fern::Foo<fern::Bar>" the search runs back from the '<' and leaves "Foo<fern::Bar>";
  // without a '<' it covers the whole name.
  const std::string name = fern::TypeName(type);
  // Template arguments keep their scopes; only the class's own are dropped.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void PoolManager::UnSpawnObject(std::string_view poolName, const Ref<Node>& t) {
  poolObjectController.UnSpawn(poolName, t);
}

void PoolManager::SetSpawnObjectCapacity(std::string_view poolName, int capacity) {
  poolObjectController.SetCapacity(poolName, capacity);
}

void PoolManager::PoolClear(std::string_view poolName) {
  poolClassController.PoolClear(poolName);
  poolObjectController.PoolClear(poolName);
}

void PoolManager::Clear() {
  poolClassController.Clear();
  poolObjectController.Clear();
}

}  // namespace fern::ReUsePool
