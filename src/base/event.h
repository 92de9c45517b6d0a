#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/delegate.h"

namespace fern {

// An ordered list of bindings of one signature, copied on write so that a delivery can walk it undisturbed.
class ListenerList {
 public:
  using Snapshot = std::shared_ptr<const std::vector<detail::Binding>>;

  // Appends; a listener added twice is called twice. An empty or dead one is ignored.
  void Add(const detail::Binding& listener);
  // Takes out the last equal listener, if there is one.
  void Remove(const detail::Binding& listener);
  bool Contains(const detail::Binding& listener) const;
  void Clear();
  // Counts the listeners whose objects still live.
  size_t Size() const;

  // Calls every listener, in order, as a Callback; gives the last one's result.
  template <class Callback, class Result, class... Args>
  Result Deliver(Args&... args) const {
    if (!listeners) return Result();
    const Snapshot snapshot = listeners;
    if constexpr (std::is_void_v<Result>) {
      for (const detail::Binding& listener : *snapshot) Callback::Call(listener, args...);
    } else {
      Result result{};
      for (const detail::Binding& listener : *snapshot) {
        if (listener.Callable()) result = Callback::Call(listener, args...);
      }
      return result;
    }
  }

 private:
  std::vector<detail::Binding>& Edit();

  std::shared_ptr<std::vector<detail::Binding>> listeners;
};

template <class Signature>
class Event;

// A list of delegates, such as Event<void(int)>, delivered over a snapshot: a listener added during a delivery waits
// for the next one, and one removed during it is still called, unless its object has gone. An exception ends the
// delivery. Where there is a result, the last listener's wins.
template <class Result, class... Args>
class Event<Result(Args...)> {
 public:
  using Listener = Delegate<Result(Args...)>;

  void Add(const Listener& listener) { listeners.Add(listener.Bound()); }
  void Remove(const Listener& listener) { listeners.Remove(listener.Bound()); }
  bool Contains(const Listener& listener) const { return listeners.Contains(listener.Bound()); }
  void Clear() { listeners.Clear(); }
  size_t Size() const { return listeners.Size(); }
  explicit operator bool() const { return Size() > 0; }

  Result operator()(detail::Pass<Args>... args) const { return listeners.Deliver<Listener, Result>(args...); }

 private:
  ListenerList listeners;
};

}  // namespace fern
