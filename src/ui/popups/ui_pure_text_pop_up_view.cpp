#include "ui/popups/ui_pure_text_pop_up_view.h"

#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "ui/popups/ui_pure_text_pop_up_presenter.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

struct ButtonPath {
  PopUpButtonType type;
  std::string_view path;
};

constexpr ButtonPath kButtons[] = {
    {PopUpButtonType::BUY, "Panel/BtnGroup/UIBuyButton"}, {PopUpButtonType::VIDEO, "Panel/BtnGroup/UIVideoButton"},
    {PopUpButtonType::OK, "Panel/BtnGroup/btn_OK"},       {PopUpButtonType::CANCLE, "Panel/BtnGroup/btn_Cancle"},
    {PopUpButtonType::RESET, "Panel/BtnGroup/btn_Reset"},
};

}  // namespace

void UIPureTextPopUpView::OnCtor() { m_presenter = MakePresenter<UIPureTextPopUpPresenter>(); }

void UIPureTextPopUpView::OnLoaded() {
  for (const ButtonPath& button : kButtons) {
    OnClick(button.path, {this, [this, type = button.type] { m_presenter->OnBtnClick(type); }});
  }
}

void UIPureTextPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIPureTextPopUpModel>();
  if (model) {
    ChangePanelLayer(model->switchToHUDPanelLayer ? UIPanelLayer::HUD : UIPanelLayer::PopUp);
    m_presenter->SetModel(model);
    SetInteractable("BG", model->clickBG_closeView);
  }
  const auto consentHint = Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton");
  if (model && model->showAuthorizationTipsButton) {
    consentHint->ShowOrNot(UIName());
  } else {
    consentHint->Hide();
  }
}

void UIPureTextPopUpView::OnHide() { m_presenter->OnPanelHide(); }

void UIPureTextPopUpView::Close() {
  if (IsOpen()) m_presenter->OnBackgroundClick();
}

void UIPureTextPopUpView::RefreshLocalization() {
  m_presenter->RefreshLocalization();
  SetLocalized("btn_OK", "按钮好的");
  SetLocalized("btn_Reset", "按钮重置关卡");
  SetLocalized("btn_Cancle", "按钮取消");
}

void UIPureTextPopUpView::ShowModel(const UIPureTextPopUpModel& model) const {
  SetText("Panel/img_TitleBg/text_Title", model.title);
  SetText("Panel/text_Desc", model.desc);
  for (const ButtonPath& button : kButtons) Show(button.path, model.btnDic.Contains(button.type));
  if (model.btnDic.Contains(PopUpButtonType::BUY)) {
    Get<UIBuyButton>("UIBuyButton")->SetButton(static_cast<PayType>(model.payType), model.payValue);
  }
  if (model.btnDic.Contains(PopUpButtonType::VIDEO)) {
    Get<UIVideoButton>("UIVideoButton")->SetTips(UIVideoButton::eVideoButtonTipsType::NONE);
  }
}

void UIPureTextPopUpView::SetCancleBtnBGColor(bool isRed) const {
  Show("Panel/BtnGroup/btn_Cancle/img_Bg_Red", isRed);
  Show("Panel/BtnGroup/btn_Cancle/img_Bg_Green", !isRed);
}

}  // namespace fern
