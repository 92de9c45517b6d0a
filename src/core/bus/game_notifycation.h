#pragma once

#include <map>
#include <unordered_map>

#include "core/bus/message.h"
#include "core/singleton.h"

namespace fern {

// The message bus: one listener list for each message. Game code reaches it through the functions of message.h.
class GameNotifycation : public SingletonObject<GameNotifycation> {
 public:
  // Both throw ArgumentError when the message's listeners have another signature.
  void AddEventListener(MessageKey message, const detail::Binding& listener);
  void RemoveEventListener(MessageKey message, const detail::Binding& listener);
  // Removes every listener of the message.
  void RemoveEventListener(ENUM_MSG_TYPE id);
  bool HasEventListener(ENUM_MSG_TYPE id) const;
  // The live listeners of every message that has any, to find listeners that pile up.
  std::map<ENUM_MSG_TYPE, size_t> ListenerCounts() const;

  // The list to deliver over. Throws CastError when its listeners have another signature.
  const ListenerList& Listeners(MessageKey message) const;

  // Listeners outlive an account: their owners remove them.
  void ChangeUser() override;

 private:
  struct Entry {
    // Whether listeners of another signature stand in the list.
    bool Refuses(MessageKey message) const;
    std::string DescribeMismatch(MessageKey message) const;

    const std::type_info* signature = nullptr;
    ListenerList listeners;
  };

  // Entries are emptied but never erased, so a list stays where it is while it is being delivered.
  std::unordered_map<ENUM_MSG_TYPE, Entry> eventListeners;
};

}  // namespace fern
