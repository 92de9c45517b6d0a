#pragma once

#include <string>

#include "base/routine.h"

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIMergeView;

// What the notice says, when it is not its usual text.
class UIMergeModel : public UIModel {
 public:
  std::string desc;
};

// Waits for an advanced creature merge on the population screen, and shows the notice once the camera has come back.
class UIMergePresenter : public UIPresenter<UIMergeView> {
 public:
  void AttachView(UIBaseView& uiPanelView) override;
  void OnHide() { m_isMeetConditionOfChainNumber = false; }

 private:
  void OnMergeEvent(int type, int creatureId);
  void OnCameraBack();

  bool m_isMeetConditionOfChainNumber = false;
};

// A notice that closes itself after a moment.
class UIMergeView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Routine CloseSoon();

  Ptr<UIMergePresenter> m_presenter;
};

}  // namespace fern
