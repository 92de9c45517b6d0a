/*
 * Copies another node's position, less an offset, whenever that node has moved far enough, and its
 * active flag if asked.
 */
#include "ui/motion/follow_some_one.h"

#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void FollowSomeOne::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("Target", Target);
  fields("OffsetVector3", OffsetVector3);
  fields("IsFollowActive", IsFollowActive);
}

void FollowSomeOne::Update() {
  // Measured from the last position copied, not from the last frame, so a slow drift adds up until
  // it is followed.
  if (Target && glm::distance(Target->Position(), m_lastPosition) > kLeastMove) {
    m_lastPosition = Target->Position();
    GetNode().SetPosition(OffsetVector3 == Vec3(0) ? m_lastPosition : m_lastPosition - OffsetVector3);
  }
  if (IsFollowActive && Target) UICommonTools::SetActive(Ref<platform::Node>(&GetNode()), Target->ActiveSelf());
}

}  // namespace fern
