#pragma once

#include "base/routine.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIPlacePopUpView;

// Offers a plot for a price: what it needs first, and the purchase.
class UIPlacePopUpPresenter : public UIPresenter<UIPlacePopUpView> {
 public:
  void AttachView(UIBaseView& view) override;

  void SetModel(const Ptr<UIPlacePopUpModel>& model);
  void OnPanelHide();
  void OnBuyBtnClick();
  void OnCloseBtnClick() const;

  const Ptr<UIPlacePopUpModel>& Model() const { return m_model; }
  PLACETHEME theme() const { return m_model->placeTheme; }
  int groupId() const { return m_model->placeGroupID; }

 private:
  void OnNotifyBuyButton(int shopId, bool interactable);
  Routine EnableButtonsLater();

  Ptr<UIPlacePopUpModel> m_model;
  Ref<RunningRoutine> reEnable;
};

// The placement popup, in the look of its plot's theme.
class UIPlacePopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

  void SetContent(PLACETHEME theme);
  void SetProgress(int current, int need) const;
  void SetFrontUnlockText(int frontGroupId) const;
  // Both buy buttons; the one that the theme shows is shown only while the plot can be bought.
  void SetBuyButtons(PayType costType, float costValue) const;
  void SetBuyable(bool available) const;
  void SetButtonsInteractable(bool interactable) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void Search() const;

  Ptr<UIPlacePopUpPresenter> m_presenter;
  std::string currBuyBtn;  // the path of the buy button that the theme shows
};

}  // namespace fern
