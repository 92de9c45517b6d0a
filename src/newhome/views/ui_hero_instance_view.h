#pragma once

#include <array>
#include <string>

#include "base/geometry.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

namespace platform {
class ParticleSystem;
}

class UIArrowControl;
class UIBuyThreeGetOneFreePackButtonControl;
class UIHeroInstanceView;
class UIIllustrationIcon;
class UIMainRightBtnMsgControl;
class UINewMonthCardButtonControl;
class UIPermanentThreePackButtonControl;
class UIPiggyBankPackButtonControl;
class UIShopButtonControl;
class UISpecialOfferPackButtonControl;
class UIThreeDaysValuePackButtonControl;
class UITriggerPackButtonControl;

// What the new homeland's buttons do.
class UIHeroInstancePresenter : public UIPresenter<UIHeroInstanceView> {
 public:
  static constexpr int SystemOpenID_Shop = 204;
  static constexpr int SystemOpenID_Tujian = 207;

  UIHeroInstancePresenter();
  ~UIHeroInstancePresenter() override;

  void AttachView(UIBaseView& uiPanelView) override;
  void RequestData() override;
  // The offer packs' and the shop's buttons, bound once the template has loaded.
  void BindButtons();
  void OnUpdate(float deltaTime);

  // While the screen is open.
  void OnPanelOpen();
  void OnPanelHide();

  void OnWorldMapBtnClick();
  void OnPropBtnClick();
  void OnLockBtnClick();
  void OnOrderBtnClick();
  void OnPlayIllustractionAni(int tableId, Vec3 worldPos);

  // A hint points at a button for five seconds, or until it is hidden.
  struct ArrowHint {
    Ref<UIArrowControl> arrow;
    bool running = false;
    Ref<RunningRoutine> timeout;
  };
  void ShowArrow(ArrowHint& hint);
  void HideArrow(ArrowHint& hint);

  ArrowHint m_map;
  ArrowHint m_shop;
  ArrowHint m_order;

 private:
  friend class UIHeroInstanceView;

  void OnSystemOpen(int systemId, int64_t time);
  void SystemOpenFunc(int systemId, int64_t time);
  Routine HideLater(ArrowHint* hint);
  void OnViewHide(const std::string& viewName);

  // The buttons that the shop and the offer packs drive.
  std::array<Ptr<UITriggerPackButtonControl>, 3> triggerPacks;
  Ptr<UIThreeDaysValuePackButtonControl> threeDaysValuePack;
  Ptr<UIBuyThreeGetOneFreePackButtonControl> threeOnePack;
  Ptr<UISpecialOfferPackButtonControl> specialOfferPack;
  Ptr<UIPermanentThreePackButtonControl> permanentThreePacks;
  Ptr<UIPiggyBankPackButtonControl> piggyBankPack;
  Ptr<UINewMonthCardButtonControl> newMonthCard;
  Ptr<UIShopButtonControl> shopButton;

  Ptr<UIMainRightBtnMsgControl> m_propMsgControl;
  Ptr<UIIllustrationIcon> m_illustractionAni;

  Subscriptions whileOpen;
};

// The new homeland's main screen: a column of buttons at the right-hand edge, to the world map, the shop, the book, the
// orders, and the lock that keeps the map from being panned.
class UIHeroInstanceView : public UIBaseView {
 public:
  // The lock's pictures follow the setting.
  void SetLockIcons() const;
  void OnPropsInfoChanged() const;
  void MapRedPointActive() const;
  void LockCameraTips();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  friend class UIHeroInstancePresenter;

  Ptr<UIHeroInstancePresenter> presenter;
  Subscriptions subscriptions;
  platform::Tween lockShake;
  Ref<platform::ParticleSystem> lockParticle;
};

}  // namespace fern
