/*
 * Declares the popup whose presenter computes the figures and calls back SetCount and
 * SetUIBuyButton to display them. The model is held from OnOpen to OnHide.
 */
#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

class UIInsufficientCoinsModel;
class UIInsufficientCoinsPresenter;

// Offers, for diamonds, exactly the gold that a price lacked.
class UIInsufficientCoinsView : public UIBaseView {
 public:
  void SetCount(int count) const;
  void SetUIBuyButton(int price) const;
  void RefreshLocalization() override;
  // Usable only once OnCtor has made the presenter.
  UIInsufficientCoinsPresenter& Presenter() const { return *m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIInsufficientCoinsPresenter> m_presenter;
  Ptr<UIInsufficientCoinsModel> model;
};

}  // namespace fern
