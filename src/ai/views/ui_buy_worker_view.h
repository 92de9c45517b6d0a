#pragma once

#include <string>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIBuyWorkerView;

// Sells the extra worker of the system shop's pack 401.
class UIBuyWorkerPresenter : public UIPresenter<UIBuyWorkerView> {
 public:
  void OnBuyClick();
};

// Sells an extra worker for some days and, once it is bought, tells how long it has left.
class UIBuyWorkerView : public UIBaseView {
 public:
  // The key and arguments of a time left, in days, hours, minutes or seconds.
  static std::string LeftTimeText(int leftSeconds);
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  Ptr<UIBuyWorkerPresenter> presenter;
};

}  // namespace fern
