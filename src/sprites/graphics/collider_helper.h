#pragma once

#include <string_view>
#include <vector>

#include "base/object.h"

namespace fern {

namespace platform {
class Collider;
class Node;
}  // namespace platform

using Colliders = std::vector<Ref<platform::Collider>>;

// Gives a node the boxes by which its picture is touched.
class ColliderHelper {
 public:
  // Copies them from the template `resName`_collider. Without that it logs an error and adds one box of a unit.
  static Colliders LoadCollider(const Ref<platform::Node>& go, std::string_view resName);
  static void SetEnabled(const Colliders& colliders, bool enabled);
};

// Colliders that can be held off, and then go back to what was last asked of them.
class ColliderSwitch {
 public:
  // Ignored while they are held off.
  void Enable(bool enable);
  void HoldOff(bool held);

  Colliders colliders;

 private:
  bool heldOff = false;
  bool wanted = false;
};

}  // namespace fern
