#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

// Advice for a player whose update does not come through. Both of its buttons close it.
class UIUpdateTipsView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
};

}  // namespace fern
