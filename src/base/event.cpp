/*
 * Keeps listeners in a shared vector that is replaced, not altered, while a delivery holds it.
 * Changes go through Edit, which makes the vector on first use and copies it when a snapshot
 * shares it.
 */
#include "base/event.h"

#include <algorithm>

namespace fern {

using detail::Binding;

void ListenerList::Add(const Binding& listener) {
  if (!listener.Callable()) return;
  std::vector<Binding>& list = Edit();
  // Listeners that died without unsubscribing are swept out whenever the list would have to grow.
  if (list.size() == list.capacity()) std::erase_if(list, [](const Binding& entry) { return !entry.Callable(); });
  list.push_back(listener);
}

void ListenerList::Remove(const Binding& listener) {
  if (!listeners) return;
  const auto found = std::find(listeners->rbegin(), listeners->rend(), listener);
  if (found == listeners->rend()) return;
  // An index outlives the copy that Edit may make, where an iterator would still point into the
  // old vector. For the last of three entries it is 3 - 0 - 1 = 2.
  const auto position = listeners->rend() - found - 1;
  std::vector<Binding>& list = Edit();
  list.erase(list.begin() + position);
}

bool ListenerList::Contains(const Binding& listener) const {
  return listeners && std::ranges::find(*listeners, listener) != listeners->end();
}

// Drops only this list's share; a running delivery keeps its snapshot.
void ListenerList::Clear() { listeners.reset(); }

size_t ListenerList::Size() const { return listeners ? std::ranges::count_if(*listeners, &Binding::Callable) : 0; }

std::vector<Binding>& ListenerList::Edit() {
  if (!listeners) {
    listeners = std::make_shared<std::vector<Binding>>();
  } else if (listeners.use_count() > 1) {
    listeners = std::make_shared<std::vector<Binding>>(*listeners);
  }
  return *listeners;
}

}  // namespace fern
