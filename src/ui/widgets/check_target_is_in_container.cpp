/*
 * Tells whether the target's four corners lie within the container's rect. Init finds the target
 * and the container's corners, Check compares them and notes the position it checked at, and
 * SetIsContains calls OnValueChanged when the answer differs from the last one. Checks run on
 * request, or in FixedUpdate when that is switched on.
 */
#include "ui/widgets/check_target_is_in_container.h"

#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern {

void CheckTargetIsInContainer::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("CheckInFixedUpdate", CheckInFixedUpdate);
  fields("Container", Container);
  fields("Target", Target);
}

void CheckTargetIsInContainer::Start() { Init(); }

bool CheckTargetIsInContainer::GetTargetIsInContainer() {
  Init();
  Check();
  return m_isContains;
}

void CheckTargetIsInContainer::FixedUpdate() {
  if (!CheckInFixedUpdate || !Target) return;
  if (Target->GetNode().Position() != lastCenterPos) Check();
}

void CheckTargetIsInContainer::Init() {
  if (m_alreadyInit) return;
  m_isContains = false;
  lastCenterPos = Vec3(10000, 10000, 10000);  // so that the first step checks
  if (!Target) Target = platform::RectLayout::Of(GetNode());
  // Leaves m_alreadyInit false, so that a later call looks for a target again.
  if (!Target) return;
  if (Container) v3s_Container = Container->WorldCorners();
  m_alreadyInit = true;
}

void CheckTargetIsInContainer::Check() {
  if (!Target) return;
  v3s_Target = Target->WorldCorners();
  // Bottom left and top right.
  const Vec3 low = v3s_Container[0];
  const Vec3 high = v3s_Container[2];
  bool inside = true;
  for (const Vec3& corner : v3s_Target) {
    // Edges count as inside and z is ignored. In a container from (0, 0) to (100, 50) a corner at
    // (100, 20) passes, while one at (101, 20) puts the whole target outside.
    inside = inside && corner.x >= low.x && corner.x <= high.x && corner.y >= low.y && corner.y <= high.y;
  }
  SetIsContains(inside);
  lastCenterPos = Target->GetNode().Position();
}

void CheckTargetIsInContainer::SetIsContains(bool value) {
  // The flag starts false, so a first check reports a target that is inside but not one that is
  // outside.
  if (value != m_isContains && OnValueChanged) OnValueChanged(value);
  m_isContains = value;
}

}  // namespace fern
