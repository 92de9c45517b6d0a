#pragma once

#include "base/delegate.h"
#include "platform/scene/node.h"

namespace fern {

// The members of one chain, as the book lists them, over a part of another screen.
class UIIllustrationItemList : public Object {
 public:
  void ShowList(const Ref<platform::Node>& parent, int chainId, const Action<int>& onClick);
  // Marks the members that live in a habitat.
  void ShowHabitat();
};

}  // namespace fern
