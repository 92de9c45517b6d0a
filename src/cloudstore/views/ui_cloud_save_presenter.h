#pragma once

#include "cloudstore/views/ui_cloud_save_button_view.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UICloudSaveView;

// The flows of the cloud-save screen. A guest who signs in here is sent through logout, and comes back as the account.
class UICloudSavePresenter : public UIPresenter<UICloudSaveView> {
 public:
  // The diamonds for the first binding; 0 when the table does not say.
  static int AwardDiamondCount();

  void SetFacebookButtonView(const Ref<platform::Node>& node);
  void SetAppleButtonView(const Ref<platform::Node>& node);
  void RequestData() override;

  void OnFacebookBtnClick();
  void OnCollectFirstBindAwardClick();

 private:
  void RefreshButtonState();
  void RefreshCollectButtonState();
  void SetButtonInteractable(bool interactable);

  void OnLoginResult(bool success);
  void OnGuestExchanged(bool success);
  void NotifyBindSuccess();
  void TurnToGameLogoutState();
  void AskToUnBind();
  void UnBindLogic();

  UICloudSave_ButtonView m_facebookButtonView;
  UICloudSave_ButtonView m_appleButtonView;
  int m_awardDiamondCount = 0;
};

}  // namespace fern
