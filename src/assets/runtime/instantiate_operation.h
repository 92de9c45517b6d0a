#pragma once

#include <string>

#include "base/delegate.h"

namespace fern {

namespace platform {
class Node;
}

using InstantiateCallback = Action<Ref<platform::Node>>;

// The handle of one requested copy of a template.
class InstantiateOperation : public Object {
 public:
  // Destroys the copy, or sees to it that none is made.
  void Dispose();

  std::string path;
  Ref<platform::Node> gameObject;  // empty until made, and again once destroyed
  bool isDone = false;             // with a copy or without
  bool isDestroyed = false;        // released, or there was no such template
};

}  // namespace fern
