#pragma once

#include <cstdint>

#include "hud/core/hud_view_base.h"

namespace fern {

// The bubble over an article that shows what a tap would give; tapping it confirms, tapping elsewhere cancels.
class HUDClickDropPopupConfirm : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;

  // A figure or other token's icon; any other kind shows none.
  void SetIcon(int64_t itemType);
  void SetCount(int count);

 protected:
  void OnClickObjectWhichIsNotBelongToThisHUD() override;
};

}  // namespace fern
