/*
 * Manages what a callback is bound to: a thunk, a target, raw callee bytes and possibly a closure
 * on the heap. Copies share the closure and count its holders, and the last one to go deletes it.
 * A binding with an owner only watches it and stops being callable once the owner is gone.
 */
#include "base/delegate.h"

namespace fern::detail {

Binding::Binding(const Binding& other)
    : thunk(other.thunk), self(other.self), closure(other.closure), owner(other.owner), owned(other.owned) {
  std::memcpy(callee, other.callee, sizeof callee);
  if (closure) ++closure->holders;
}

// Copies and then clears the source, so the holder count rises and falls back.
Binding::Binding(Binding&& other) noexcept : Binding(static_cast<const Binding&>(other)) { other = Binding(); }

// The parameter is already a counted copy. Swapping closures leaves the old one in it, to be
// released when it is destroyed.
Binding& Binding::operator=(Binding other) noexcept {
  thunk = other.thunk;
  self = other.self;
  std::swap(closure, other.closure);
  std::memcpy(callee, other.callee, sizeof callee);
  owner = std::move(other.owner);
  owned = other.owned;
  return *this;
}

Binding::~Binding() {
  if (closure && --closure->holders == 0) delete closure;
}

void Binding::BindOwner(const Object* object, const void* target) {
  owner = Watch(object);
  // Tells an owner that has died from never having had one; Callable refuses only the first.
  owned = true;
  self = const_cast<void*>(target);
}

bool Binding::Callable() const { return thunk && (!owned || owner.Alive()); }

// Each lambda expression has a thunk of its own, so the thunk stands for the lambda.
bool Binding::operator==(const Binding& other) const {
  // The closure is left out, so captured values do not affect equality.
  return thunk == other.thunk && self == other.self && owner.Identity() == other.owner.Identity() &&
         std::memcmp(callee, other.callee, sizeof callee) == 0;
}

}  // namespace fern::detail
