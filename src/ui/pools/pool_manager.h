#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/singleton.h"
#include "ui/pools/pool.h"

namespace fern::platform {
class Node;
}

namespace fern::ReUsePool {

// A pool of plain objects, which are told what happens to them.
class PoolClass final : public Pool<Ptr<IReUse>> {
 public:
  explicit PoolClass(std::string_view poolName) { SetPoolName(poolName); }

  Ptr<IReUse> Spawn(std::string_view name) override;
  void UnSpawn(std::string_view poolName, const Ptr<IReUse>& t) override;
  void ReUseOverflowRelease(const Ptr<IReUse>& t) override;
};

// A pool of nodes, which are inactive while held and destroyed when there is no room.
class PoolGo final : public Pool<Ref<platform::Node>> {
 public:
  explicit PoolGo(std::string_view poolName) { SetPoolName(poolName); }

  // Skips nodes destroyed while they were held.
  Ref<platform::Node> Spawn(std::string_view name) override;
  void UnSpawn(std::string_view poolName, const Ref<platform::Node>& t) override;
  void ReUseOverflowRelease(const Ref<platform::Node>& t) override;
};

class PoolClassController final : public PoolControllerBase<Ptr<IReUse>> {
 protected:
  Pool<Ptr<IReUse>>& CreatePool(std::string_view poolName) override;
};

class PoolObjectController final : public PoolControllerBase<Ref<platform::Node>> {
 protected:
  Pool<Ref<platform::Node>>& CreatePool(std::string_view poolName) override;
};

// Named pools for lists that are rebuilt often: plain objects in pools named after their class, and nodes in pools
// named after their resource. Pools outlive an account.
class PoolManager : public SingletonObject<PoolManager> {
 public:
  // Nothing from a missing or empty pool, nor when what comes out is not a T.
  template <class T>
  Ptr<T> SpawnClass(std::string_view poolName = ClassPoolName(typeid(T))) {
    return poolClassController.Spawn(poolName).template As<T>();
  }
  // Into the pool named after the object's own class.
  void UnSpawnClass(const Ptr<IReUse>& t);
  template <class T>
  void SetSpawnClassCapacity(int capacity) {
    poolClassController.SetCapacity(ClassPoolName(typeid(T)), capacity);
  }

  Ref<platform::Node> SpawnObject(std::string_view resName) { return poolObjectController.Spawn(resName); }
  void UnSpawnObject(std::string_view poolName, const Ref<platform::Node>& t);
  void SetSpawnObjectCapacity(std::string_view poolName, int capacity);

  // Empties the pools of this name; they keep their capacities.
  void PoolClear(std::string_view poolName);
  // Empties and forgets every pool.
  void Clear();
  void ChangeUser() override {}

  // The short name of a class, without its namespaces.
  static std::string ClassPoolName(const std::type_info& type);

  PoolClassController poolClassController;
  PoolObjectController poolObjectController;
};

}  // namespace fern::ReUsePool
