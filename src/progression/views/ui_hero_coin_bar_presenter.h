#pragma once

#include <cstdint>
#include <string>

#include "ui/core/ui_base_presenter.h"

namespace fern {

class UIHeroCoinBarView;

// Opens the shops behind the currency bar's widgets, and lets each be tapped once its feature is open.
class UIHeroCoinBarPresenter : public UIPresenter<UIHeroCoinBarView> {
 public:
  static constexpr int SystemOpenID_BuyWorker = 203;
  static constexpr int SystemOpenID_Shop_Heroic = 204;
  static constexpr int SystemOpenID_BuyPhysical = 205;
  static constexpr int SystemOpenID_Shop_PetsEden = 210;

  void AttachView(UIBaseView& view) override;

  void OnViewLoad();
  void OnViewOpen();
  void OnViewHide();

  // The tip of a feature that is not open yet, and its parameter; empty for an id below 1.
  static std::string GetTipsKey(int systemId);
  static std::string GetTipsParameter(int systemId);
  static int GetShopOpenID();

  void OnClickWorkerBtn() const;
  void OnClickWorkerPhy() const;
  void OnClickActivityWorkerPhy() const;
  void OnClickPhysicalKey() const {}
  void OnClickMagic() const {}
  void OnClickClover() const;
  void OnClickGold() const;
  void OnClickDiamond() const;

 private:
  void SystemOpenFunc(int systemID, int64_t openTimeTemp);

  std::string TipsKey_BuyWorker;
  std::string TipsParameter_BuyWorker;
  std::string TipsKey_BuyPhysical;
  std::string TipsParameter_BuyPhysical;
};

}  // namespace fern
