#pragma once

#include <array>

#include "base/delegate.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class RectLayout;
}

// Watches whether one rect lies wholly inside another, as a card inside the viewport of its list, and says so when
// that changes. The container's corners are read once, at the first check.
class CheckTargetIsInContainer : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  bool IsContains() const { return m_isContains; }
  bool GetTargetIsInContainer();

  bool CheckInFixedUpdate = false;  // checks whenever the target has moved
  Ref<platform::RectLayout> Container;
  Ref<platform::RectLayout> Target;  // this node's rect unless the template names another
  Action<bool> OnValueChanged;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Init();
  void Check();
  // A change is told before it is stored.
  void SetIsContains(bool value);

  bool m_isContains = false;
  std::array<Vec3, 4> v3s_Target{};
  std::array<Vec3, 4> v3s_Container{};
  Vec3 lastCenterPos{0, 0, 0};
  bool m_alreadyInit = false;
};

}  // namespace fern
