#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIRewardForRepeatedView;

class UIRewardForRepeatedPresenter : public UIPresenter<UIRewardForRepeatedView> {
 public:
  void RequestData() override;
  void OnClosePanel() const;

  int RewardId = 0;
};

// What clearing a level again and again has earned: the article or creature that its opener has already mailed home.
// OK and cancel both close it; it grants nothing itself.
class UIRewardForRepeatedView : public UIBaseView {
 public:
  void SetImageShow(int tableId) const;
  void SetName(const std::string& name) const;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;

 private:
  Ptr<UIRewardForRepeatedPresenter> m_presenter;
};

}  // namespace fern
