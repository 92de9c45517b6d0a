#pragma once

#include <atomic>
#include <typeinfo>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Owns every singleton, in the order of first use, and resets them in that order at logout.
class SingletonManager {
 public:
  static void OnSingletonCreated(const Ptr<IChangeUser>& singleton);
  static void Remove(const Ptr<IChangeUser>& singleton);
  static void ChangeUser();
  // From here on a Singleton hands out no instance.
  static void OnApplicationQuit();
};

namespace detail {

// Where one class's instance stands: the part of a singleton that does not depend on the type.
class SingletonSlot {
 public:
  IChangeUser& Get(Ptr<IChangeUser> (*make)());
  void Destroy();

 private:
  std::atomic<IChangeUser*> instance{nullptr};
  bool making = false;
};

// Whether the application has quit; if so, warns that `type` was asked for too late.
bool RefusedAfterQuit(const std::type_info& type);

template <class T>
Ptr<IChangeUser> MakeSingleton() {
  return Make<T>();
}

}  // namespace detail

// The base of a process-wide manager that is made on first use. T needs a public default constructor and a ChangeUser.
template <class T>
class SingletonObject : public Object, public IChangeUser {
 public:
  static T& GetInstance() { return static_cast<T&>(slot.Get(&detail::MakeSingleton<T>)); }
  // Drops the instance; the next GetInstance makes a fresh one.
  static void Destroy() { slot.Destroy(); }

 private:
  static inline detail::SingletonSlot slot;
};

// The base of a manager that hosts routines on the frame loop, and so is of no use once the application has quit.
template <class T>
class Singleton : public Object, public IChangeUser {
 public:
  // Empty after the application has quit.
  static Ptr<T> Instance() {
    if (detail::RefusedAfterQuit(typeid(T))) return nullptr;
    return &static_cast<T&>(slot.Get(&detail::MakeSingleton<T>));
  }

 private:
  static inline detail::SingletonSlot slot;
};

}  // namespace fern
