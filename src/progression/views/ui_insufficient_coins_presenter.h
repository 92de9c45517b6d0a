#pragma once

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UIInsufficientCoinsModel;
class UIInsufficientCoinsView;

// Works out the gold missing from a price and its price in diamonds, and sells it.
class UIInsufficientCoinsPresenter : public UIPresenter<UIInsufficientCoinsView> {
 public:
  void RequestData() override;
  void SetModel(const Ptr<UIInsufficientCoinsModel>& model);
  void OnClickBuyButton();
  void OnClickCloseButton() const;

  int MissingQuantity() const { return m_missingQuantity; }
  int PriceOfDiamond() const { return m_priceOfDiamond; }

 private:
  float m_ratio_gold2diamond = 0;  // gold per diamond
  Ptr<UIInsufficientCoinsModel> m_model;
  int m_priceOfDiamond = 0;
  int m_missingQuantity = 0;
};

}  // namespace fern
