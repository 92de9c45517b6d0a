#pragma once

#include <optional>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIWorkerPhysicalShopPresenter;

// The workers' stamina shop: five cards (turntable, whole-stamina offer, gift pack, advert, cash) that sell the
// stamina of the map that is open, the workers' or an activity's. It pauses the game.
class UIWorkerPhysicalShopView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void Update(float deltaTime) override;

  // Where the stamina of each card starts its flight to the currency bar, on the screen.
  Vec3 GetPayBtnPos() const;
  Vec3 GetPhysicaslBtnPos() const;
  Vec3 GetGiftPackBtnPos() const;
  Vec3 GetAdVideoBtnPos() const;
  // The turntable's button: its clock beside the count-down, or its words alone.
  void ShowPlayTime(bool shown);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIWorkerPhysicalShopPresenter;
  Ptr<UIWorkerPhysicalShopPresenter> m_presenter;
  std::optional<float> playTextLeft;  // where the template put the left edge of the turntable button's words
};

class UIWorkerPhysicalShopPresenter : public UIPresenter<UIWorkerPhysicalShopView> {
 public:
  void OnPanelOpen();
  void OnPanelHide();
  void RequestData();
  void RefreshCard();
  void SetPlayCardShow();
  void UpdateDayTime();

  // The buttons.
  void OnPlayClick();
  void OnHintClick();
  void OnPhysicalCardBuyBtnClick();
  void OnGiftPackCardBuyBtnClick();
  void OnGiftPackCardBtnFreeClick();
  void OnAdVideoCardBuyBtnClick();
  void OnPayCardBuyBtnClick();
  void OnUnlockPassClick();

 private:
  void CalculatePhysicalCard();
  void CalculateGiftBackCard();
  void CalculateAdVideoCard();
  void SetPayCardShow();
  void SetUnlockPassShow();
  void IsShowBtnVideo(int adId);

  // Spends heroic gold, or says that there is not enough.
  static bool Spend(int price);
  // Flies the stamina to the currency bar and adds it.
  static void Grant(int64_t type, int amount, Vec3 from, int path);

  // What the cards showed, for their clicks.
  int physicalPrice = 0;
  int physicalUnits = 0;
  int giftPackPrice = 0;
  int giftPackStamina = 0;
  bool bought = false;  // something was bought with gold on a workers' map while open
  Subscriptions whileOpen;
};

}  // namespace fern
