#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Walks and turns a character model of the decorated scene.
class ActorController : public platform::Component {
 public:
  void Init();
  // In degrees about the upright axis.
  void SetDirection(int degree);
  Vec2 Position() const;
  void SetPosition(Vec2 value);

  bool IsPause = false;
};

}  // namespace fern
