#pragma once

#include <string>
#include <vector>

#include "core/bus/subscriptions.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

namespace platform {
class ParticleSystem;
}

class ActivityData;
class HeroInfoData;
class ActivityInfo;
class ActivityOrderMainViewBtnController;
class UIActivityMainBaseView;
class UIHeadIconPartView;
class UIMainRightBtnMsgControl;
class UIPermanentThreePackButtonControl;
class UIShopRedPointsControl;

// The activity's own progress widget over the main screen, made from the template that the activity names: its
// points bar and lights, and for a level activity the buff badge, the next reward's icon and the task bar.
class ActivityMain : public Object {
 public:
  ActivityMain(const Ref<platform::Node>& root, bool whole);

  const Ref<platform::Node>& Go() const { return gameObject; }
  // The level activity's bar runs up to the next point to reach; the other's within the stretch to it.
  void RefreshPoint(int activityId);
  void RefreshReward(int completed);
  void Update();

 private:
  Ref<platform::Node> gameObject;
  bool whole;
  bool hasBuff = false;
};

// What the buttons of an activity's main screen do; the level activity's screen and the other share most of it.
class UIActivityMainPresenter : public UIPresenter<UIActivityMainBaseView> {
 public:
  UIActivityMainPresenter();
  ~UIActivityMainPresenter() override;

  void AttachView(UIBaseView& uiPanelView) override;
  void RequestData() override;
  void OnPanelOpen();
  void OnPanelHide();

  void OnShopClick();
  void OnSettingClick();
  void OnMailBtnClick();
  void OnLockClick();
  void OnPropBtnClick();
  void OnWorldMapClick();
  void OnClickHeadIcon();
  void OnClickPoint();
  void OnClickReward();
  void OnInviteClick();
  void OnOpenIfClosed(const std::string& viewName);

  // The invite button's hints, looked at once a second: its red point the first time, the tips icon once the player
  // has invited and no hero came yet, and until the first press a tip for six seconds in every 187.
  void InviteHeroUpdate(float deltaTime);
  void GetHeroInfoData(const Ptr<HeroInfoData>& data);

  void RefreshShopRedpoints();
  void MapRedPointActive();
  void OnPropsInfoChanged();
  void OnMailInfoChanged();
  void OnBindAccount();

  int CurrentLevelID = -1;
  Ptr<UIPermanentThreePackButtonControl> permanentThreePacks;
  Ptr<UIShopRedPointsControl> m_uiShopRedPointsControl;
  Ptr<UIMainRightBtnMsgControl> m_propMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_mailMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_settingMsgControl;
  float interval = 0;
  Ptr<HeroInfoData> _heroInfoData;
  float inviteTime = 0;

 private:
  void OnViewHide(const std::string& viewName);
  void OnSystemOpen(int systemId, int64_t time);

  Subscriptions whileOpen;
};

// The main screen of an activity's map. The level activity's (UIActivityMainView) has the activity shops, the
// turntable and the invitation of heroes; every other activity's (UIActivityMainNewView) has the mail and the activity
// stamina shop. Both hold the head icon, the shop, the book, the lock, the world map and the activity's progress.
class UIActivityMainBaseView : public UIBaseView {
 public:
  // Where the buttons stand on each of the two screens.
  struct Layout {
    std::string view;
    std::string shop;
    std::string lock;
    std::string prop;
    std::string setting;
    std::string worldMap;
    std::string threePacks;
    std::string activityOrder;
    std::vector<int> mapRedPointSystems;
    bool level = false;
  };

  explicit UIActivityMainBaseView(Layout layout) : layout(std::move(layout)) {}

  const Layout& Paths() const { return layout; }
  int LevelId() const { return levelId; }
  ActivityMain* Progress() const { return activityMain.Get(); }

  void SetLockFlag(bool locked) const;
  void SetLockTarget(bool locked) const;
  void SetMapRedPointActive(bool shown) const;
  void ShowShopBtnRedPoint(bool shown) const;
  void ShowInviteRedPoint(bool shown) const;
  void ShowInviteTips(bool shown) const;
  void ShowInviteTipsIcon(bool shown) const;
  void LockCameraTips();
  void RefreshPoint(int activityId, int added, Vec3 screen);
  void RefreshReward(int completed);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void RefreshLocalization() override;

  // The buttons of one screen only.
  virtual void BindOwnButtons() {}
  virtual void ShowOwnButtons() {}
  virtual void HideOwnButtons() {}

  Ptr<UIActivityMainPresenter> presenter;
  Ptr<UIHeadIconPartView> headIcon;
  Ptr<ActivityOrderMainViewBtnController> activityOrderMainViewBtnController;

 private:
  Layout layout;
  int levelId = -1;
  Ptr<ActivityMain> activityMain;
  Subscriptions subscriptions;
  platform::Tween lockShake;
  Ref<platform::ParticleSystem> lockParticle;
};

class UIDiscountShopControl;

class UIActivityMainView : public UIActivityMainBaseView {
 public:
  UIActivityMainView();
  ~UIActivityMainView() override;

 protected:
  void BindOwnButtons() override;
  void ShowOwnButtons() override;

 private:
  Ptr<UIDiscountShopControl> discountShop;
  Subscriptions jarRedPoint;
};

class UIActivityPhysicalShopButtonControl;

class UIActivityMainNewView : public UIActivityMainBaseView {
 public:
  UIActivityMainNewView();
  ~UIActivityMainNewView() override;

 protected:
  void BindOwnButtons() override;
  void ShowOwnButtons() override;
  void HideOwnButtons() override;

 private:
  Ptr<UIActivityPhysicalShopButtonControl> physicalShop;
};

}  // namespace fern
