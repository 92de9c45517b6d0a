#pragma once

#include "core/bus/subscriptions.h"
#include "hud/core/hud_view_base.h"

namespace fern {

// The store button over a pet that was tapped while the backpack is open. A touch anywhere outside it closes it.
class HUDPetsBackpack : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void OnClick(const Ref<Node>& go) override;
  void OnGestureDown(Vec2 screenPoint);

 private:
  Ref<Node> m_min;
  Ref<Node> m_max;
  Subscriptions subscriptions;
};

}  // namespace fern
