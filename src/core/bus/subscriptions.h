#pragma once

#include <vector>

#include "core/bus/message.h"

namespace fern {

// Remembers the listeners that it adds, so that one call removes them all. Its destructor does the same.
//
//   subscriptions.Add(MSG_GAME_PAUSE, {this, &Clock::OnPause});
//   subscriptions.Clear();
class Subscriptions {
 public:
  Subscriptions();
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions();

  template <class... Args>
  void Add(Message<Args...> message, const typename Message<Args...>::Listener& listener) {
    Subscribe(message, listener.Bound());
  }
  // Listens to an event that is a member of `source`, which may go first.
  template <class Signature>
  void Add(const Object* source, Event<Signature>& event, const typename Event<Signature>::Listener& listener) {
    event.Add(listener);
    Remember({source, [&event, listener] { event.Remove(listener); }});
  }

  // Removes the listeners in the order in which they were added.
  void Clear();
  bool Empty() const;

 private:
  void Subscribe(MessageKey message, const detail::Binding& listener);
  void Remember(const Action<>& removal);

  std::vector<Action<>> removals;
};

}  // namespace fern
