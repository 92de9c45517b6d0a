#pragma once

#include <string_view>

#include "ui/core/ui_base_view.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {

class UICommonPopUpPresenter;

// The purchase dialog with pictures: chests, energy, bubbles, balloons and resting heroes.
class UICommonPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void ShowModel(const UICommonPopUpModel& model);
  // The list price is struck through; -1 for none.
  void SetBuyButton(int payType, float price, float listPrice) const;
  void SetCountDown(std::string_view text) const;
  void SetVideoTips(std::string_view text) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  // Shows one of the five content panels, under a title.
  UIElement SwitchSubPanel(int number, std::string_view titleKey) const;
  void SwitchButton(const UICommonPopUpModel::Buttons& buttons) const;
  void ShowChest(const UICommonPopUpModel& model);
  void ShowEnergy(const UICommonPopUpModel& model);
  void ShowEnergyShortage(const UICommonPopUpModel& model);
  void StartEnergyCountDown(const UIElement& panel, const UICommonPopUpModel& model);
  void ShowUnlock(const UICommonPopUpModel& model) const;
  void ShowQuestion(const UICommonPopUpModel& model) const;

  Ptr<UICommonPopUpPresenter> m_presenter;
  Ref<Node> countDown;
};

}  // namespace fern
