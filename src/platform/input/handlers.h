#pragma once

#include <type_traits>
#include <vector>

#include "platform/app/log.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/node.h"

namespace fern::platform {

// The component as a handler of this kind; null when it is none, or is not listening.
template <class Handler>
Handler* AsHandler(Component& component) {
  Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
  if constexpr (std::is_same_v<Handler, IDragHandler>) {
    if (handler && !handler->WantsDrag()) return nullptr;
  }
  return handler;
}

// The nearest node, from `start` upwards, that has a handler of this kind.
template <class Handler>
Ref<Node> FindHandler(const Ref<Node>& start) {
  for (Ref<Node> node = start; node; node = node->Parent()) {
    for (const Ptr<Component>& component : node->Components()) {
      if (AsHandler<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

// Calls every handler of this kind on the node, if it still exists. An exception is logged and ends that call only.
template <class Handler, class Parameter, class Argument>
void SendToHandlers(const Ref<Node>& node, void (Handler::*method)(Parameter), Argument&& argument) {
  if (!node) return;
  const std::vector<Ptr<Component>> components = node->Components();
  for (const Ptr<Component>& component : components) {
    if (Handler* handler = AsHandler<Handler>(*component)) Guarded("input", [&] { (handler->*method)(argument); });
  }
}

}  // namespace fern::platform
