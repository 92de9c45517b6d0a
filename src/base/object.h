#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace fern {

class Object;
template <class T>
class Ptr;

namespace detail {

// Outlives its object, so that watchers can still ask about it.
struct LifeToken {
  std::atomic<int> holders{1};
  std::atomic<bool> alive{true};
};

// An owning count on an object: the part of Ptr that does not depend on the type.
class Hold {
 public:
  Hold() = default;
  explicit Hold(const Object* held);
  Hold(const Hold& other);
  Hold(Hold&& other) noexcept;
  Hold& operator=(Hold other) noexcept;
  ~Hold();

  const Object* Held() const { return object; }

 private:
  const Object* object = nullptr;
};

// A watch on an object's life: the part of Ref and Delegate that does not depend on the type.
class Watch {
 public:
  Watch() = default;
  explicit Watch(const Object* watched);
  Watch(const Watch& other);
  Watch(Watch&& other) noexcept;
  Watch& operator=(Watch other) noexcept;
  ~Watch();

  // The object, or null once it has gone.
  const Object* Alive() const;
  // Stays unique for as long as the watch exists, unlike the object's address.
  const void* Identity() const { return token; }

 private:
  const Object* object = nullptr;
  LifeToken* token = nullptr;
};

[[noreturn]] void ThrowEmptyHandle();
[[noreturn]] void ThrowBadCast(const Object& object, const std::type_info& wanted);
void Adopt(Object& object);

template <class T>
const Object* ObjectOf(T* pointer) {
  if constexpr (std::is_convertible_v<T*, const Object*>) {
    return pointer;
  } else {
    return dynamic_cast<const Object*>(pointer);
  }
}

}  // namespace detail

// The base of everything with an identity. Made with Make and shared through Ptr, or held by value; either way it can
// be watched by a Ref or a Delegate, from inside its constructor on.
class Object {
 public:
  Object() = default;
  // A copy is a new object: it shares no owner and no watcher with the original.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // The name of the most derived class, without namespaces.
  std::string TypeName() const;

 protected:
  // The second step of Make, for set-up that calls virtual functions.
  virtual void OnMade() {}
  // Ends the object's life for every Ref, Delegate and Routine, even while some Ptr still holds its memory.
  void Expire();

 private:
  friend class detail::Hold;
  friend class detail::Watch;
  friend void detail::Adopt(Object& object);
  friend void FreeReleasedObjects();

  void Retain() const;
  void Release() const;
  void SetAlive(bool alive) const;
  detail::LifeToken* Token() const;

  mutable std::atomic<detail::LifeToken*> lifeToken{nullptr};
  mutable std::atomic<int> ownerCount{0};
  mutable bool awaitingFree = false;
  bool madeOnHeap = false;
  bool lifeEnded = false;
};

// Frees the objects whose last Ptr has gone. The frame loop calls it when a frame ends.
void FreeReleasedObjects();

// How many objects wait for the frame's end to be freed.
size_t ObjectsAwaitingFree();

// The name of a type without namespaces.
std::string TypeName(const std::type_info& type);

// The owning handle. When the last one goes on the main thread the object is freed at the end of the frame, so `this`
// stays valid for the rest of any running call; on another thread it is freed at once. T may be incomplete, and may be
// an interface that some Object implements. Dereferencing an empty handle throws NullError.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* object) : pointer(object), hold(detail::ObjectOf(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ptr(const Ptr<U>& other) : pointer(other.pointer), hold(other.hold) {}
  Ptr(const Ptr&) = default;
  Ptr(Ptr&& other) noexcept : pointer(other.pointer), hold(static_cast<detail::Hold&&>(other.hold)) {
    other.pointer = nullptr;
  }
  Ptr& operator=(Ptr other) noexcept {
    pointer = other.pointer;
    hold = static_cast<detail::Hold&&>(other.hold);
    return *this;
  }

  T* Get() const { return pointer; }
  T* operator->() const {
    if (!pointer) detail::ThrowEmptyHandle();
    return pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return pointer != nullptr; }

  // The same object as a U; empty when it is none, or when this handle is empty.
  template <class U>
  Ptr<U> As() const {
    return Ptr<U>(dynamic_cast<U*>(pointer), hold);
  }
  // The same object as a U; throws CastError when it is none. An empty handle stays empty.
  template <class U>
  Ptr<U> Cast() const {
    Ptr<U> result = As<U>();
    if (pointer && !result) detail::ThrowBadCast(*hold.Held(), typeid(U));
    return result;
  }

  friend bool operator==(const Ptr& a, const Ptr& b) { return a.pointer == b.pointer; }
  friend bool operator==(const Ptr& a, const T* b) { return a.pointer == b; }

 private:
  template <class U>
  friend class Ptr;
  template <class U>
  friend class Ref;

  Ptr(T* object, const detail::Hold& owner) : pointer(object), hold(object ? owner : detail::Hold()) {}

  T* pointer = nullptr;
  detail::Hold hold;
};

// The non-owning handle. It tests false as soon as the object's last Ptr has gone, or the object has expired or been
// destroyed. Dereferencing it then throws NullError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer(object), watch(detail::ObjectOf(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ptr<U>& owner) : pointer(owner.pointer), watch(owner.hold.Held()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Get()), watch(other.watch) {}

  T* Get() const { return watch.Alive() ? pointer : nullptr; }
  T* operator->() const {
    if (!watch.Alive()) detail::ThrowEmptyHandle();
    return pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return watch.Alive() != nullptr; }

  // An owning handle to the object; empty when it has gone.
  Ptr<T> Lock() const { return Ptr<T>(Get(), detail::Hold(watch.Alive())); }
  // The same object as a U; empty when it is none or has gone.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }
  // For hashing: stays the same after the object has gone.
  const void* Identity() const { return watch.Identity(); }

  // Two handles are equal when they were taken to one object, also after it has gone.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Identity() == b.Identity(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;

  T* pointer = nullptr;
  detail::Watch watch;
};

// Constructs a T, then runs its OnMade.
template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  Ptr<T> owner(object);
  detail::Adopt(*object);
  return owner;
}

// Checked use of a raw pointer that may be null: throws NullError in place of crashing.
template <class T>
T& Require(T* pointer) {
  if (!pointer) detail::ThrowEmptyHandle();
  return *pointer;
}

}  // namespace fern

template <class T>
struct std::hash<fern::Ptr<T>> {
  size_t operator()(const fern::Ptr<T>& handle) const { return std::hash<const void*>()(handle.Get()); }
};

template <class T>
struct std::hash<fern::Ref<T>> {
  size_t operator()(const fern::Ref<T>& handle) const { return std::hash<const void*>()(handle.Identity()); }
};
