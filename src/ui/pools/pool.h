#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern::ReUsePool {

// A plain object that a pool can keep for reuse.
class IReUse {
 public:
  virtual ~IReUse() = default;
  // It has just been taken out of a pool.
  virtual void Spawn() = 0;
  // It has just been handed back, even if the pool was full.
  virtual void UnSpawn() = 0;
  // The pool will not keep it.
  virtual void ReUseOverflowRelease() = 0;
};

// The ways into and out of a pool, or of a named set of pools. T is the handle that holds a pooled object.
template <class T>
class IPoolOut {
 public:
  virtual ~IPoolOut() = default;
  // Empty when there is nothing to take.
  virtual T Spawn(std::string_view name) = 0;
};

template <class T>
class IPoolIn {
 public:
  virtual ~IPoolIn() = default;
  virtual void UnSpawn(std::string_view poolName, const T& t) = 0;
  virtual void ReUseOverflowRelease(const T& t) = 0;
};

class IPoolCapacity {
 public:
  virtual ~IPoolCapacity() = default;
  virtual void SetCapacity(int capacity) = 0;
};

template <class T>
class IPool : public IPoolOut<T>, public IPoolIn<T>, public IPoolCapacity {
 public:
  virtual void Clear() = 0;
};

// Up to a number of idle objects of one kind. An object handed back twice is held once.
template <class T>
class Pool : public IPool<T> {
 public:
  static constexpr int kDefaultCapacity = 20;

  void SetPoolName(std::string_view name) { _poolName = name; }
  const std::string& PoolName() const { return _poolName; }
  int Capacity() const { return _capacity; }
  int HeldCount() const { return _dic.Count(); }

  // Objects held beyond a lowered capacity stay until they are taken.
  void SetCapacity(int capacity) override { _capacity = capacity; }
  // Which of the held objects comes out means nothing.
  T Spawn(std::string_view) override {
    if (_dic.Empty()) return nullptr;
    const auto [key, object] = *(_dic.end() - 1);
    _dic.Remove(key);
    return object;
  }
  void UnSpawn(std::string_view, const T& t) override {
    // A handle's hash is the identity of its object, which a handle kept here never lets another object take.
    const size_t key = std::hash<T>()(t);
    // One that is held already stays held, even in a full pool, so that nothing held is ever released.
    if (_dic.Contains(key)) return;
    if (_dic.Count() >= _capacity) return this->ReUseOverflowRelease(t);
    _dic.Add(key, t);
  }
  void Clear() override {
    for (const auto& [key, object] : std::exchange(_dic, {})) this->ReUseOverflowRelease(object);
  }

 private:
  int _capacity = kDefaultCapacity;
  std::string _poolName;
  OrderedMap<size_t, T> _dic;
};

// A named set of pools of one family. A pool is made when something is first handed back to it or its capacity is set.
template <class T>
class PoolControllerBase : public IPool<T> {
 public:
  // Only a named pool has a capacity.
  void SetCapacity(int) override {}
  // Nothing when there is no pool of that name; none is made.
  T Spawn(std::string_view poolName) override {
    Pool<T>* pool = GetPool(poolName);
    return pool ? pool->Spawn(poolName) : nullptr;
  }
  void ReUseOverflowRelease(const T&) override {}
  // Empties every pool and forgets them, capacities and all.
  void Clear() override {
    for (auto& [name, pool] : std::exchange(_poolDic, {})) pool->Clear();
  }

  void UnSpawn(std::string_view poolName, const T& t) override { PoolOf(poolName).UnSpawn(poolName, t); }
  // The pool stays, with its capacity.
  void PoolClear(std::string_view poolName) {
    if (Pool<T>* pool = GetPool(poolName)) pool->Clear();
  }
  Pool<T>* GetPool(std::string_view poolName) const {
    const std::unique_ptr<Pool<T>>* pool = _poolDic.Find(poolName);
    return pool ? pool->get() : nullptr;
  }
  void SetCapacity(std::string_view poolName, int capacity) { PoolOf(poolName).SetCapacity(capacity); }

 protected:
  // Makes the pool of that name and registers it.
  virtual Pool<T>& CreatePool(std::string_view poolName) = 0;
  Pool<T>& Register(std::string_view poolName, std::unique_ptr<Pool<T>> pool) {
    pool->SetPoolName(poolName);
    return *_poolDic.Add(std::string(poolName), std::move(pool));
  }

 private:
  Pool<T>& PoolOf(std::string_view poolName) {
    Pool<T>* pool = GetPool(poolName);
    return pool ? *pool : CreatePool(poolName);
  }

  OrderedMap<std::string, std::unique_ptr<Pool<T>>> _poolDic;
};

}  // namespace fern::ReUsePool
