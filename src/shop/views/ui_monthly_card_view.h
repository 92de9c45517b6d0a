#pragma once

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

// Opens the shop monthly card's window on its card.
class UIMonthlyCardModel : public UIModel {
 public:
  explicit UIMonthlyCardModel(int id = 0) : monthlyCardID(id) {}
  int monthlyCardID;
};

class UIMonthlyCardPresenter;

// The shop monthly card: what it gives a day, and the button to buy it or to collect today's goods. It pauses the game.
class UIMonthlyCardView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIMonthlyCardPresenter;
  Ptr<UIMonthlyCardPresenter> m_presenter;
};

class UIMonthlyCardPresenter : public UIPresenter<UIMonthlyCardView> {
 public:
  enum class MonthlyCardState {
    AlyreadyBuy = 0,
    NotBuy = 1,
    None = 2,
    AlreadyBuy_TodayNotCollect = 3,
    AlreadyBuy_TodayAlreadyCollect = 4,
    AlreadyBuy_RealTimeNotValid = 5
  };

  void SetModel(const Ptr<UIMonthlyCardModel>& model);
  void CheckStateAndRefresh();
  void OnClickBuyBtn();
  void OnClickCollectBtn();
  MonthlyCardState State() const { return state; }

 private:
  void SwitchViewShowing();

  Ptr<UIMonthlyCardModel> m_model;
  MonthlyCardState state = MonthlyCardState::None;
};

// What a day of the card has brought; it comes through the popup queue.
class UIMonthlyCardPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
};

}  // namespace fern
