#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UISpeedUpPopUpModel;
class UISpeedUpPopUpView;

// Keeps the request that the popup shows, pays for it, and reports each choice back to the work that asked.
class UISpeedUpPopUpPresenter : public UIPresenter<UISpeedUpPopUpView> {
 public:
  void RequestData();
  void SetModel(const Ptr<UISpeedUpPopUpModel>& model);
  void Clear();
  const Ptr<UISpeedUpPopUpModel>& Model() const { return m_model; }
  int AdID() const { return m_adID; }
  bool HasBuff() const { return m_hasBuff; }

  void OnClickBuyBtn();
  void OnClickStopBtn();
  void OnClickVideoBtn();
  // The seconds that the advert takes off: its row's first amount.
  int GetReduceTime() const;

 private:
  Ptr<UISpeedUpPopUpModel> m_model;
  bool m_hasBuff = false;
  int m_adID = 0;
};

// Finishes a new-homeland timer early: for a price, for an advert that takes minutes off, or by stopping the work.
class UISpeedUpPopUpView : public UIBaseView {
 public:
  // Shows the buttons that the request offers, in the group with room for them.
  void SwitchBtnGroup();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UISpeedUpPopUpPresenter> presenter;
};

}  // namespace fern
