#pragma once

#include <map>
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
  Ptr<IReUse> Spawn() override;
  void UnSpawn(const Ptr<IReUse>& object) override;

 private:
  void ReUseOverflowRelease(const Ptr<IReUse>& object) override;
};

// A pool of nodes, which are inactive while held and destroyed when there is no room.
class PoolGo final : public Pool<Ref<platform::Node>> {
 public:
  Ref<platform::Node> Spawn() override;
  void UnSpawn(const Ref<platform::Node>& node) override;

 private:
  void ReUseOverflowRelease(const Ref<platform::Node>& node) override;
};

// Named pools for lists that are rebuilt often. A pool is made when something is first put into it or its capacity is
// set; a class's pool is named after the class. Pools outlive an account.
class PoolManager : public SingletonObject<PoolManager> {
 public:
  // Plain objects. Taking gives nothing from an empty pool.
  template <class T>
  Ptr<T> SpawnClass(std::string_view poolName = fern::TypeName(typeid(T))) {
    return SpawnReUse(poolName).template As<T>();
  }
  void UnSpawnClass(const Ptr<IReUse>& object);
  template <class T>
  void SetSpawnClassCapacity(int capacity) {
    classPools[fern::TypeName(typeid(T))].SetCapacity(capacity);
  }

  // Nodes.
  Ref<platform::Node> SpawnObject(std::string_view resName);
  void UnSpawnObject(std::string_view poolName, const Ref<platform::Node>& node);
  void SetSpawnObjectCapacity(std::string_view poolName, int capacity);

  // Empties the pools of this name; they keep their capacities.
  void PoolClear(std::string_view poolName);
  // Empties and forgets every pool.
  void Clear();
  void ChangeUser() override {}

 private:
  Ptr<IReUse> SpawnReUse(std::string_view poolName);

  std::map<std::string, PoolClass, std::less<>> classPools;
  std::map<std::string, PoolGo, std::less<>> objectPools;
};

}  // namespace fern::ReUsePool
