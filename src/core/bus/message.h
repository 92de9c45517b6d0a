#pragma once

#include <type_traits>
#include <typeinfo>

#include "base/event.h"
#include "core/bus/message_type.h"

// The message bus as its users see it:
//
//   FERN_MESSAGE(MSG_GAME_PAUSE, bool);  // once, in the owning folder's messages.h
//   AddEventListener(MSG_GAME_PAUSE, {this, &Clock::OnPause});
//   Notify(MSG_GAME_PAUSE, true);
//
// An owner of several listeners keeps them in a Subscriptions.
namespace fern {

// A message, whatever its payload.
struct MessageKey {
  ENUM_MSG_TYPE id = ENUM_MSG_TYPE::MSG_NONE;
  const std::type_info* signature = nullptr;
};

// A message with its payload types. Declare a payload as a reference when listeners are to change it.
template <class... Args>
struct Message : MessageKey {
  using Listener = Action<Args...>;

  constexpr explicit Message(ENUM_MSG_TYPE type) : MessageKey{type, &typeid(void (*)(Args...))} {}
};

namespace detail {
void AddBusListener(MessageKey message, const Binding& listener);
void RemoveBusListener(MessageKey message, const Binding& listener);
const ListenerList& BusListeners(MessageKey message);
}  // namespace detail

// Calls the message's listeners at once, in the order in which they subscribed. An exception in one of them ends the
// delivery and reaches the sender.
template <class... Args>
void Notify(Message<Args...> message, std::type_identity_t<detail::Pass<Args>>... args) {
  detail::BusListeners(message).template Deliver<Action<Args...>, void>(args...);
}

// A listener added twice is called twice, and each removal takes out one registration.
template <class... Args>
void AddEventListener(Message<Args...> message, const typename Message<Args...>::Listener& listener) {
  detail::AddBusListener(message, listener.Bound());
}

template <class... Args>
void RemoveEventListener(Message<Args...> message, const typename Message<Args...>::Listener& listener) {
  detail::RemoveBusListener(message, listener.Bound());
}

bool HasEventListener(MessageKey message);

}  // namespace fern

// Declares the constant for a member of ENUM_MSG_TYPE, with its payload types.
#define FERN_MESSAGE(name, ...) inline constexpr ::fern::Message<__VA_ARGS__> name(::fern::ENUM_MSG_TYPE::name)
