#pragma once

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UICommonShowMsgTipsModel;
class UICommonShowMsgTipsView;

// Looks an item up in whichever table describes its kind.
class UICommonShowMsgTipsPresenter : public UIPresenter<UICommonShowMsgTipsView> {
 public:
  void SetShowData(const UICommonShowMsgTipsModel& model) const;
};

}  // namespace fern
