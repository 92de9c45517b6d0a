#pragma once

#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

// Keeps its node on another one, and shown or hidden with it when asked to.
class FollowSomeOne : public platform::Component {
 public:
  static constexpr float kLeastMove = 0.05f;  // world units

  void Describe(platform::Fields& fields) override;

  Ref<platform::Node> Target;
  Vec3 OffsetVector3{0};
  bool IsFollowActive = false;

 private:
  void Update() override;

  Vec3 m_lastPosition{0};
};

}  // namespace fern
