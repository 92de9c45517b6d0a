/*
 * Connects the text popup's nodes to its presenter and draws what the presenter decides. Loading
 * ties each button type to a node and a click handler; opening hands the model to the presenter,
 * which calls back into the setters here for title, text, price and buttons. Hiding and language
 * changes are passed on as well, because the current request is kept in the presenter and not in
 * the view.
 */
#include "ui/popups/ui_pure_text_pop_up_view.h"

#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "shop/pay_type.h"
#include "ui/popups/ui_pure_text_pop_up_presenter.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

using Presenter = UIPureTextPopUpPresenter;

struct ButtonPath {
  PopUpButtonType type;
  std::string_view path;
  void (Presenter::*onClick)();
};

// Each row serves both visibility and clicks, so a button type without a row can be neither shown
// by ShowButton nor answered.
constexpr ButtonPath kButtons[] = {
    {PopUpButtonType::BUY, "Panel/BtnGroup/UIBuyButton", &Presenter::OnBuyBtnClick},
    {PopUpButtonType::VIDEO, "Panel/BtnGroup/UIVideoButton", &Presenter::OnVideoBtnClick},
    {PopUpButtonType::OK, "Panel/BtnGroup/btn_OK", &Presenter::OnOKBtnClick},
    {PopUpButtonType::CANCLE, "Panel/BtnGroup/btn_Cancle", &Presenter::OnCancleBtnClick},
    {PopUpButtonType::RESET, "Panel/BtnGroup/btn_Reset", &Presenter::OnResetBtnClick},
};

}  // namespace

// The presenter must exist before OnLoaded, which binds the clicks to this object.
void UIPureTextPopUpView::OnCtor() { m_presenter = MakePresenter<UIPureTextPopUpPresenter>(); }

void UIPureTextPopUpView::OnLoaded() {
  // Drops the nodes of an earlier load before the present ones are added.
  m_btnDic.Clear();
  for (const ButtonPath& button : kButtons) {
    m_btnDic.Add(button.type, Child(button.path));
    OnClick(button.path, {m_presenter.Get(), button.onClick});
  }
}

void UIPureTextPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIPureTextPopUpModel>();
  if (model) {
    // Set at each opening with a model, so a popup last used on the HUD layer goes back to PopUp
    // when the next request lacks the flag.
    ChangePanelLayer(model->switchToHUDPanelLayer ? UIPanelLayer::HUD : UIPanelLayer::PopUp);
    m_presenter->SetModel(model);
    SetBGCloseBtnInteractable(model->clickBG_closeView);
  }
  const auto consentHint = Get<UIAuthorizationTipsButton>("Panel/UIAuthorizationTipsButton");
  if (model && model->showAuthorizationTipsButton) {
    consentHint->ShowOrNot(UIName());
  } else {
    // Hidden explicitly, also when there is no model, so a hint shown for an earlier request does
    // not stay.
    consentHint->Hide();
  }
}

void UIPureTextPopUpView::OnHide() { m_presenter->OnPanelHide(); }

void UIPureTextPopUpView::Close() {
  if (!IsOpen()) return;
  UIBaseView::Close();
  m_presenter->OnCloseBtnClick(true);
}

void UIPureTextPopUpView::RefreshLocalization() {
  m_presenter->RefreshLocalization();
  SetLocalized("Panel/BtnGroup/btn_OK", "按钮好的");
  SetLocalized("Panel/BtnGroup/btn_Reset", "按钮重置关卡");
  SetLocalized("Panel/BtnGroup/btn_Cancle", "按钮取消");
}

void UIPureTextPopUpView::SetTitle(std::string_view text) const { SetText("Panel/img_TitleBg/text_Title", text); }

void UIPureTextPopUpView::SetDesc(std::string_view text) const { SetText("Panel/text_Desc", text); }

void UIPureTextPopUpView::SetBuyButton(PayType payType, int, float price) const {
  Get<UIBuyButton>("Panel/BtnGroup/UIBuyButton")->SetButton(payType, price);
}

void UIPureTextPopUpView::ShowButton(const UIPureTextPopUpModel::Buttons& buttons) const {
  // Sets every button both ways, because the view is reused. A model binding OK and CANCLE turns
  // those two on and BUY, VIDEO and RESET off, whatever the last request showed. CLOSE has no node
  // here and is not affected.
  for (const auto& [type, button] : m_btnDic) UIBaseView::SetActive(button, buttons.Contains(type));
  if (buttons.Contains(PopUpButtonType::VIDEO)) {
    Get<UIVideoButton>("Panel/BtnGroup/UIVideoButton")->SetTips(UIVideoButton::eVideoButtonTipsType::NONE);
  }
}

void UIPureTextPopUpView::SetCancleBtnBGColor(bool isRed) const {
  // The two backgrounds are switched together, so exactly one of them is on.
  Show("Panel/BtnGroup/btn_Cancle/img_Bg_Red", isRed);
  Show("Panel/BtnGroup/btn_Cancle/img_Bg_Green", !isRed);
}

// The window's close button does what a tap on the background does, and goes with it.
void UIPureTextPopUpView::SetBGCloseBtnInteractable(bool interactable) const {
  SetInteractable("BG", interactable);
  Show("Panel/img_Bg/btn_Close", interactable);
}

}  // namespace fern
