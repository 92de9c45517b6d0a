#pragma once

#include <type_traits>

#include "base/event.h"

namespace fern {

// Adds a map's listeners on entry, or takes them out again on exit, from one list: every pair that is added is the
// pair taken out.
class ListenerWiring {
 public:
  explicit ListenerWiring(bool bind) : bind(bind) {}

  template <class Source, class Listener>
  void operator()(Source& source, void (Source::*add)(const Listener&), void (Source::*remove)(const Listener&),
                  const std::type_identity_t<Listener>& listener) const {
    (source.*(bind ? add : remove))(listener);
  }

  template <class Signature>
  void operator()(Event<Signature>& event, const typename Event<Signature>::Listener& listener) const {
    if (bind)
      event.Add(listener);
    else
      event.Remove(listener);
  }

  const bool bind;
};

}  // namespace fern
