#pragma once

#include "hud/core/hud_view_base.h"

namespace fern {

// The offer over an article that can be upgraded: its price, and a tap that opens the upgrade popup.
class HUDUpGrade : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void OnDestroy() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;
};

}  // namespace fern
