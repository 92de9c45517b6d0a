/*
 * Creates singletons on demand and keeps them in one registry under one lock. The registry holds
 * the owning pointers, while each slot holds a bare pointer for fast access, so an instance must
 * be registered before its slot points to it. Logout walks a copy of the registry, and the quit
 * flag, once set, stays set.
 */
#include "core/singleton.h"

#include <mutex>
#include <vector>

#include "base/errors.h"
#include "base/lists.h"
#include "core/logger.h"

namespace fern {
namespace {

struct Registry {
  std::recursive_mutex syslock;  // one singleton's constructor may ask for another
  std::vector<Ptr<IChangeUser>> singles;
  std::atomic<bool> applicationIsQuitting{false};
};

// Never destroyed: singletons use each other in any order, up to the end of the process.
Registry& TheRegistry() {
  static Registry* const registry = new Registry;
  return *registry;
}

// The copy lets ChangeUser run without the lock, so a singleton may create or remove others while
// it resets. One created during the walk is not reset in that round.
std::vector<Ptr<IChangeUser>> CopyOfSingles() {
  const std::scoped_lock lock(TheRegistry().syslock);
  return TheRegistry().singles;
}

}  // namespace

void SingletonManager::OnSingletonCreated(const Ptr<IChangeUser>& singleton) {
  const std::scoped_lock lock(TheRegistry().syslock);
  if (!Contains(TheRegistry().singles, singleton)) TheRegistry().singles.push_back(singleton);
}

void SingletonManager::Remove(const Ptr<IChangeUser>& singleton) {
  const std::scoped_lock lock(TheRegistry().syslock);
  RemoveFirst(TheRegistry().singles, singleton);
}

void SingletonManager::ChangeUser() {
  for (const Ptr<IChangeUser>& singleton : CopyOfSingles()) singleton->ChangeUser();
}

void SingletonManager::OnApplicationQuit() { TheRegistry().applicationIsQuitting = true; }

namespace detail {

IChangeUser& SingletonSlot::Get(Ptr<IChangeUser> (*make)()) {
  // Once the instance exists, this atomic read is enough and no lock is taken.
  if (IChangeUser* existing = instance) return *existing;

  const std::scoped_lock lock(TheRegistry().syslock);
  // Another thread may have made the instance while this one waited for the lock.
  if (IChangeUser* existing = instance) return *existing;
  // The lock is recursive, so only the thread that is making the instance can get here with
  // `making` set: its constructor has asked for itself, directly or through another singleton.
  if (making) throw Error("A singleton was asked for while it was being made");

  making = true;
  Ptr<IChangeUser> made;
  try {
    made = make();
  } catch (...) {
    // Cleared on failure too, so that a later call can try again.
    making = false;
    throw;
  }
  making = false;
  // A singleton that this one's constructor asked for has already been registered, and so is reset
  // before it.
  SingletonManager::OnSingletonCreated(made);
  instance = made.Get();
  return *made;
}

void SingletonSlot::Destroy() {
  // The exchange lets just one of several callers see the old pointer and remove it. References
  // from an earlier Get must not be used after this.
  if (IChangeUser* dropped = instance.exchange(nullptr)) SingletonManager::Remove(dropped);
}

bool RefusedAfterQuit(const std::type_info& type) {
  if (!TheRegistry().applicationIsQuitting) return false;
  Logger::LogWarning(Logger::StrConcat("[Singleton] Instance '", TypeName(type),
                                       "' already destroyed on application quit.",
                                       " Won't create again - returning null."));
  return true;
}

}  // namespace detail
}  // namespace fern
