#pragma once

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UIShopView_new;

// The shop window's logic: which level's shop it shows and which page is chosen.
class UIShopPresenter_new : public UIPresenter<UIShopView_new> {
 public:
  int CurrentLevelID = -1;
  int CurrentSelectedTabID = -1;
};

}  // namespace fern
