#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIUpGradePopUpModel;

// Keeps the model of the open popup.
class UIUpGradePopUpPresenter : public UIBasePresenter {
 public:
  Ptr<UIUpGradePopUpModel> m_model;
};

// Sells an article's upgrade: the article before and after, what the upgrade drops, and the price.
class UIUpGradePopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;

 private:
  void OnBuyClick();
  void ShowReward(int tableId, int count);

  Ptr<UIUpGradePopUpPresenter> presenter;
  int m_dropID = -1;
  int m_dropCount = -1;
};

}  // namespace fern
