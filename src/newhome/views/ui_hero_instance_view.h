#pragma once

#include "base/routine.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIArrowControl;
class UIHeroInstanceView;

// What the new homeland's buttons do.
class UIHeroInstancePresenter : public UIPresenter<UIHeroInstanceView> {
 public:
  static constexpr int SystemOpenID_Shop = 204;
  static constexpr int SystemOpenID_Tujian = 207;

  void AttachView(UIBaseView& uiPanelView) override;
  void RequestData() override;

  // While the screen is open.
  void OnPanelOpen();
  void OnPanelHide();

  void OnWorldMapBtnClick();
  void OnPropBtnClick();
  void OnLockBtnClick();
  void OnOrderBtnClick();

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
  void OnSystemOpen(int systemId, int64_t time);
  void SystemOpenFunc(int systemId, int64_t time);
  Routine HideLater(ArrowHint* hint);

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
};

}  // namespace fern
