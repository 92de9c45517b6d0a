#pragma once

#include "base/delegate.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// Whom the tracking question tells the player's answer.
class UIAuthorizationTrackingModel : public UIModel {
 public:
  enum class ButtonType { NO = 0, AGREE = 1 };

  Action<ButtonType> Callback;
};

class UIAuthorizationTrackingPresenter;

// Why the game would like to track the player for adverts, before the platform asks: No or Agree. It pauses the game.
class UIAuthorizationTrackingView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIAuthorizationTrackingPresenter> m_presenter;
};

class UIAuthorizationTrackingPresenter : public UIPresenter<UIAuthorizationTrackingView> {
 public:
  // Opened without a model, it keeps the one it had.
  void SetModel(const Ptr<IUIModel>& args);
  void OnClickNoBtn();
  void OnClickAgreeBtn();

 private:
  void Answer(UIAuthorizationTrackingModel::ButtonType answer);

  Ptr<UIAuthorizationTrackingModel> m_model;
};

}  // namespace fern
