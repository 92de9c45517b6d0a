#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIRenovationTaskMsgView;
class UIRenovationUnlockLeafView;
class UIRenovationLeafDescView;

// Pays for a design task when its price is at hand, or says what is missing.
class UIRenovationTaskMsgPresenter : public UIPresenter<UIRenovationTaskMsgView> {
 public:
  void RequestData() override;
  void OnBuyBtnClick();
  void OnCloseBtnClick();

  int taskId = 0;
};

// One design task: its furnishing, name, rewards and price, and the progress towards the next stage's gift.
class UIRenovationTaskMsgView : public UIBaseView {
 public:
  void SetImage();
  void SetTaskName();
  void SetRewardsInfo();
  void SetBuyBtn();
  void SetSliderShow();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIRenovationTaskMsgPresenter> presenter;
};

enum class Enum_RenovationUnlockLeaf { Cloud = 0, Leaf = 1 };

class UIRenovationUnlockLeafViewModel : public UIModel {
 public:
  Enum_RenovationUnlockLeaf unlockLeaf = Enum_RenovationUnlockLeaf::Leaf;
};

class UIRenovationUnlockLeafPresenter : public UIPresenter<UIRenovationUnlockLeafView> {
 public:
  void RequestData() override;
  void OnEnterBtnClick();
  void OnCloseBtnClick();

  Ptr<UIRenovationUnlockLeafViewModel> Model;
};

// What stands in a design task's way: clover still to earn, or a plot of the new homeland under its cloud; its button
// goes to the new homeland.
class UIRenovationUnlockLeafView : public UIBaseView {
 public:
  void SetShow();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIRenovationUnlockLeafPresenter> presenter;
};

class UIRenovationLeafDescPresenter : public UIPresenter<UIRenovationLeafDescView> {};

// How clover is earned and spent: a page of texts, closed by a tap.
class UIRenovationLeafDescView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;

 private:
  Ptr<UIRenovationLeafDescPresenter> presenter;
};

}  // namespace fern
