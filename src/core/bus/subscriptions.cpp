/*
 * Each registration is stored with a closure that undoes it, and clearing runs those closures.
 */
#include "core/bus/subscriptions.h"

#include <utility>

namespace fern {

Subscriptions::Subscriptions() = default;

Subscriptions::~Subscriptions() { Clear(); }

void Subscriptions::Clear() {
  // The member list is emptied before the first removal runs, so a nested Clear finds nothing to
  // repeat.
  for (const Action<>& removal : std::exchange(removals, {})) removal();
}

bool Subscriptions::Empty() const { return removals.empty(); }

void Subscriptions::Subscribe(MessageKey message, const detail::Binding& listener) {
  detail::AddBusListener(message, listener);
  Remember(Action<>::Unowned([message, listener] { detail::RemoveBusListener(message, listener); }));
}

void Subscriptions::Remember(const Action<>& removal) { removals.push_back(removal); }

}  // namespace fern
