/*
 * Drives a coroutine from a range-for. begin() runs the body to its first co_yield, each increment
 * resumes it, and the loop ends when the body has finished. The value lives in the promise, so a
 * reference to it holds only until the next step.
 */
#pragma once

#include <coroutine>
#include <iterator>
#include <utility>

namespace fern {

// A lazy sequence for a range-for: a coroutine that hands out values with co_yield, one for each turn of the loop.
template <class T>
class [[nodiscard]] Generator {
 public:
  struct promise_type {
    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    // Staying suspended at the end keeps the frame alive for done() and for the destructor, which
    // frees it.
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current = std::move(value);
      return {};
    }
    void return_void() const {}
    // Rethrows out of resume(), so the error surfaces in the loop.
    void unhandled_exception() const { throw; }

    T current{};
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct Iterator {
    const T& operator*() const { return handle.promise().current; }
    void operator++() { handle.resume(); }
    bool operator==(std::default_sentinel_t) const { return handle.done(); }

    Handle handle;
  };

  // The source is left with an empty handle, so only one generator destroys the frame.
  Generator(Generator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Generator() {
    if (handle) handle.destroy();
  }

  // Call it once: a second call would resume the body, not restart it.
  Iterator begin() {
    handle.resume();
    return {handle};
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  explicit Generator(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

}  // namespace fern
