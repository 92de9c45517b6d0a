#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIHeroicInstanceEntranceDetailsView;

class UIHeroicInstanceEntranceDetailsPresenter : public UIPresenter<UIHeroicInstanceEntranceDetailsView> {};

// Opened from the new homeland's entrance while it is still closed: what the new homeland is, and the population at
// which it opens.
class UIHeroicInstanceEntranceDetailsView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIHeroicInstanceEntranceDetailsPresenter> presenter;
};

}  // namespace fern
