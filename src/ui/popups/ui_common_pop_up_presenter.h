#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {

class UICommonPopUpView;
struct ProgressArgs;

// Runs the purchase dialog's count-down and answers its buttons.
class UICommonPopUpPresenter : public UIPresenter<UICommonPopUpView> {
 public:
  void AttachView(UIBaseView& view) override;

  // An empty model is ignored.
  void SetData(const Ptr<UICommonPopUpModel>& model);
  void RefreshLocalization() { SetData(m_model); }
  // Closes the dialog when the count-down runs out.
  void RefreshTime(float deltaTime);
  void OnPanelHide();

  // The buttons close the popup before they answer, so that an answer may open another.
  void OnBuyBtnClick();
  void OnVideoBtnClick() { OnAnswerBtnClick(PopUpButtonType::VIDEO); }
  void OnBackBtnClick() { OnAnswerBtnClick(PopUpButtonType::BACK); }
  // Answers nothing.
  void OnCloseBtnClick();

 private:
  void OnAnswerBtnClick(PopUpButtonType type);
  // A resting hero's popup hears how far its altar has come.
  void RegisterListener();
  void UnRegisterListener();
  void RefreshAIHUDFunc(int passiveId, int64_t passiveFunction, int activeId, int64_t activeFunction,
                        const ProgressArgs& progress, const Action<std::string>& callback);

  Ptr<UICommonPopUpModel> m_model;
  float m_timer = 0;
  bool m_enableTimer = false;
  Subscriptions altarProgress;
};

}  // namespace fern
