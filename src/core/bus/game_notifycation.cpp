/*
 * Keeps listeners by message id and hands out only lists whose signature fits the message. A
 * listener added to an empty list sets the signature of its id; adding, removing or fetching with
 * another one throws while listeners remain. Once the list is empty, the id can take a new
 * signature. The free functions pass their calls on to the instance that GetInstance gives.
 */
#include "core/bus/game_notifycation.h"

#include "base/errors.h"
#include "base/format.h"
#include "core/logger.h"

namespace fern {

// Compares the signatures themselves, not their addresses. Without listeners, a signature left
// from earlier has no say.
bool GameNotifycation::Entry::Refuses(MessageKey message) const {
  return signature && *signature != *message.signature && listeners.Size() > 0;
}

// To be called after Refuses gave true, because it reads through signature, which may be unset.
std::string GameNotifycation::Entry::DescribeMismatch(MessageKey message) const {
  return Format("Message {0} has listeners of {1}, not of {2}", message.id, fern::TypeName(*signature),
                fern::TypeName(*message.signature));
}

void GameNotifycation::AddEventListener(MessageKey message, const detail::Binding& listener) {
  Entry& entry = eventListeners[message.id];
  // The check comes first, so a refused listener leaves the entry's signature as it was.
  if (entry.Refuses(message)) throw ArgumentError(entry.DescribeMismatch(message));
  entry.signature = message.signature;
  entry.listeners.Add(listener);
}

void GameNotifycation::RemoveEventListener(MessageKey message, const detail::Binding& listener) {
  Entry& entry = eventListeners[message.id];
  if (entry.Refuses(message)) throw ArgumentError(entry.DescribeMismatch(message));
  entry.listeners.Remove(listener);
}

// Drops the listeners whatever their signature, so it takes a bare id and checks nothing.
void GameNotifycation::RemoveEventListener(ENUM_MSG_TYPE id) { eventListeners[id].listeners.Clear(); }

bool GameNotifycation::HasEventListener(ENUM_MSG_TYPE id) const {
  // find, unlike the [] used for adding, does not create an entry for an unknown id.
  const auto found = eventListeners.find(id);
  return found != eventListeners.end() && found->second.listeners.Size() > 0;
}

std::map<ENUM_MSG_TYPE, size_t> GameNotifycation::ListenerCounts() const {
  std::map<ENUM_MSG_TYPE, size_t> counts;
  for (const auto& [id, entry] : eventListeners) {
    // An id whose listeners have gone keeps its entry, so a count of zero is left out here.
    if (const size_t live = entry.listeners.Size()) counts[id] = live;
  }
  return counts;
}

const ListenerList& GameNotifycation::Listeners(MessageKey message) const {
  // Shared by all unknown ids; being static, it outlives the call that returns a reference to it.
  static const ListenerList kNobody;
  const auto found = eventListeners.find(message.id);
  if (found == eventListeners.end()) return kNobody;
  // A mismatch on fetching throws CastError, where adding and removing throw ArgumentError.
  if (found->second.Refuses(message)) throw CastError(found->second.DescribeMismatch(message));
  return found->second.listeners;
}

// Writes a log line and leaves the listeners in place.
void GameNotifycation::ChangeUser() { Logger::Log("GameNotification ChangeUser"); }

void detail::AddBusListener(MessageKey message, const Binding& listener) {
  GameNotifycation::GetInstance().AddEventListener(message, listener);
}

void detail::RemoveBusListener(MessageKey message, const Binding& listener) {
  GameNotifycation::GetInstance().RemoveEventListener(message, listener);
}

const ListenerList& detail::BusListeners(MessageKey message) {
  return GameNotifycation::GetInstance().Listeners(message);
}

// Passes on the id alone, so it is true even when the listeners have another signature, for which
// BusListeners would throw.
bool HasEventListener(MessageKey message) { return GameNotifycation::GetInstance().HasEventListener(message.id); }

}  // namespace fern
