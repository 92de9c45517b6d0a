#pragma once

#include <atomic>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/object.h"

namespace fern {

namespace detail {

// How an argument travels to a callback: references as declared, values by const reference.
template <class T>
using Pass = std::conditional_t<std::is_reference_v<T>, T, const T&>;

template <class... Types>
struct Decayed {};

// Whether a function's parameters are the signature's, references and const aside.
template <class Signature, class... Parameters>
concept SameParameters = std::is_same_v<Signature, Decayed<std::remove_cvref_t<Parameters>...>>;

// A lambda's captures, shared by the copies of a delegate.
struct Closure {
  virtual ~Closure() = default;
  std::atomic<int> holders{1};
};

template <class Function>
struct ClosureOf final : Closure {
  explicit ClosureOf(Function&& lambda) : function(static_cast<Function&&>(lambda)) {}
  Function function;
};

// What a delegate is bound to, whatever its signature.
class Binding {
 public:
  using Thunk = void (*)();

  Binding() = default;
  Binding(const Binding& other);
  Binding(Binding&& other) noexcept;
  Binding& operator=(Binding other) noexcept;
  ~Binding();

  // Binds to `target` for as long as `object` lives; a null object leaves the binding dead.
  void BindOwner(const Object* object, const void* target);
  bool Callable() const;
  bool operator==(const Binding& other) const;

  Thunk thunk = nullptr;
  void* self = nullptr;
  Closure* closure = nullptr;
  unsigned char callee[2 * sizeof(void*)] = {};  // the bytes of a method or function pointer

 private:
  Watch owner;
  bool owned = false;
};

}  // namespace detail

template <class Signature>
class Delegate;

// A stored callback: (object, method) or (owner, lambda). It compares by that pair, keeps nothing alive, and does
// nothing once its object has gone (a result is then value-initialised). It may be reassigned from inside its own call.
//
//   button.onClick.Add({this, &Shop::OnBuy});
//   Ask(id, {this, [&](bool yes) { answer = yes; }});
template <class Result, class... Args>
class Delegate<Result(Args...)> {
  using Signature = detail::Decayed<std::remove_cvref_t<Args>...>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class T, class Class, class Returned, class... Parameters>
    requires detail::SameParameters<Signature, Parameters...>
  Delegate(T* object, Returned (Class::*method)(Parameters...)) {
    BindMethod<Class>(object, method);
  }
  template <class T, class Class, class Returned, class... Parameters>
    requires detail::SameParameters<Signature, Parameters...>
  Delegate(T* object, Returned (Class::*method)(Parameters...) const) {
    BindMethod<const Class>(object, method);
  }
  template <class T, class Lambda>
    requires std::is_class_v<Lambda> && std::is_invocable_r_v<Result, Lambda&, detail::Pass<Args>...>
  Delegate(T* owner, Lambda lambda) {
    binding.BindOwner(detail::ObjectOf(owner), nullptr);
    BindLambda(lambda);
  }

  // A free function, or a lambda that captures nothing, needs no owner.
  template <class... Parameters>
    requires detail::SameParameters<Signature, Parameters...>
  Delegate(Result (*function)(Parameters...)) {
    if (!function) return;
    std::memcpy(binding.callee, &function, sizeof function);
    SetThunk([](const detail::Binding& bound, detail::Pass<Args>... args) -> Result {
      Result (*callee)(Parameters...);
      std::memcpy(&callee, bound.callee, sizeof callee);
      return callee(args...);
    });
  }
  template <class Lambda>
    requires std::is_empty_v<Lambda> && std::is_invocable_r_v<Result, Lambda&, detail::Pass<Args>...>
  Delegate(Lambda lambda) {
    BindLambda(lambda);
  }
  // For a lambda whose captures are its own, or that is called before the caller returns.
  template <class Lambda>
  static Delegate Unowned(Lambda lambda) {
    Delegate delegate;
    delegate.BindLambda(lambda);
    return delegate;
  }

  // Whether a call would reach anything.
  explicit operator bool() const { return binding.Callable(); }
  Result operator()(detail::Pass<Args>... args) const { return Call(binding, args...); }
  bool operator==(const Delegate& other) const { return binding == other.binding; }

  // For listener lists, which keep bindings of any signature.
  const detail::Binding& Bound() const { return binding; }
  static Result Call(const detail::Binding& bound, detail::Pass<Args>... args) {
    if (!bound.Callable()) return Result();
    return reinterpret_cast<Thunk>(bound.thunk)(bound, args...);
  }

 private:
  using Thunk = Result (*)(const detail::Binding&, detail::Pass<Args>...);

  void SetThunk(Thunk thunk) { binding.thunk = reinterpret_cast<detail::Binding::Thunk>(thunk); }

  template <class Class, class Method>
  static Result CallMethod(const detail::Binding& bound, detail::Pass<Args>... args) {
    Method method;
    std::memcpy(&method, bound.callee, sizeof method);
    return static_cast<Result>((static_cast<Class*>(bound.self)->*method)(args...));
  }

  template <class Class, class T, class Method>
  void BindMethod(T* object, Method method) {
    static_assert(sizeof method <= sizeof binding.callee);
    binding.BindOwner(detail::ObjectOf(object), static_cast<Class*>(object));
    std::memcpy(binding.callee, &method, sizeof method);
    SetThunk(&CallMethod<Class, Method>);
  }

  template <class Lambda>
  void BindLambda(Lambda& lambda) {
    binding.closure = new detail::ClosureOf<Lambda>(static_cast<Lambda&&>(lambda));
    SetThunk([](const detail::Binding& bound, detail::Pass<Args>... args) -> Result {
      const detail::Binding keepsCaptures = bound;
      return static_cast<Result>(static_cast<detail::ClosureOf<Lambda>*>(keepsCaptures.closure)->function(args...));
    });
  }

  detail::Binding binding;
};

// A callback that returns nothing.
template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace fern
