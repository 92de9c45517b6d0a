#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

// Tells how many levels are left before the homeland opens. It is opened with a UILevelModel.
class UIHintView : public UIBaseView {
 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;
};

}  // namespace fern
