#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

namespace platform {
class ParticleSystem;
}

class UIArrowControl;
class UICheckInGateViewControl;
class UICloudSaveMarkControl;
class UIHomelandView;
class UIIllustrationIcon;
class UIMainRightBtnMsgControl;
class UIShopButtonControl;
class UIShopRedPointsControl;

// What the homeland's buttons do, and their red dots.
class UIHomelandPresenter : public UIPresenter<UIHomelandView> {
 public:
  static constexpr int MapTutorialEventId = 101;

  UIHomelandPresenter();
  ~UIHomelandPresenter() override;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;
  // The controls of the buttons, bound once the template has loaded.
  void BindButtons();

  void OnPanelOpen();
  void OnPanelHide();
  void OnUpdate(float deltaTime);

  void OnWorldMapBtnClick();
  // Opens the shop on the page that wants the player's attention, and takes the shop's arrow down.
  void OnShopBtnClick();
  // The homeland shop's first page and goods, by the kinds of its red dots.
  std::pair<int, int> HandleShopSwitchTab();
  void OnLockBtnClick();
  void OnPropBtnClick();
  void OnPopulationBtnClick();
  void OnHeroBtnClick();
  void OnSettingBtnClick();
  void OnMailBtnClick();
  // The offer packs, which their own feature opens.
  void OnNewbieBtnClick();
  void OnLuckyRainbow_0BtnClick();
  void OnLuckyRainbow_1BtnClick();
  void OnGiftPack_0BtnClick();
  void OnGiftPack_1BtnClick();
  void OnThreeOnePackBtnClick();
  void OnThreeDaysValuePackBtnClick();
  void OnMysteryJarBtnClick();
  // Asks the offer packs for what the screen shows; sent at every opening.
  static void RequestGiftData();

  void OnBindAccount();
  void OnMailInfoChanged();
  void OnPropsInfoChanged();
  void OnPopulationInfoChanged(int tableID);

  void ShowMapArrows();
  void HideMapArrows();
  void ShowShopArrows();
  void HideShopArrows();
  void TutorialEndFunc(int id, bool isShow);

  int m_currentLevelID = 0;
  bool m_isShowTutorial_Map = false;
  int m_tutorialEventID_Map = -1;
  bool m_isHandlingPopulationData = false;
  OrderedMap<int, int> charactersCount;

 private:
  friend class UIHomelandView;

  struct ArrowHint {
    Ref<UIArrowControl> arrow;
    bool running = false;
    Ref<RunningRoutine> timeout;
  };
  Routine HideLater(ArrowHint* hint, bool map);
  Routine PopulationPass();
  void OnPlayIllustractionAni(int tableId, Vec3 worldPos);

  ArrowHint m_arrowControl_Map;
  ArrowHint m_arrowControl_Shop;
  Ptr<UIShopButtonControl> m_uiShopButtonControl;
  Ptr<UIShopButtonControl> m_uiShopButtonControl_1;
  Ptr<UIShopRedPointsControl> m_shopRedPointsControl;
  Ptr<UICheckInGateViewControl> checkInGateViewControl;
  Ptr<UICloudSaveMarkControl> m_cloudSaveMarkControl;
  Ptr<UIIllustrationIcon> m_illustractionAni;
  Ptr<UIMainRightBtnMsgControl> m_propMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_populationMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_mailMsgControl;
  Ptr<UIMainRightBtnMsgControl> m_settingMsgControl;
  Subscriptions whileOpen;
};

// The homeland's main screen: the way to the world map and the outposts with the energy beside it, the settings and
// mail, the offer packs, the shop, the workers, the book, the heroes and the lock that keeps the map from panning.
class UIHomelandView : public UIBaseView {
 public:
  void SetLockFlag(bool locked) const;
  void SePhysicalNum(int physical) const;
  void SetWorldMapBtnShow() const;
  void UpdatePhysicalSlider() const;
  void LockCameraTips();
  void SystemOpenFunc(int systemID, int64_t time);
  void SetMonthlycardActive(bool active) const;
  // This screen shows no currency bar: what the player gains here flies into the world map's button, which counts the
  // energy and is the way to the island that counts the rest, so that a tapped coin is seen to be paid.
  void OnCoinFlyIn(int64_t type, int count, Vec3 screenPosition, const Action<float>& done) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;
  void OnChangeUser() override;
  void OnOpenAnimationDone() override;

 private:
  friend class UIHomelandPresenter;

  Ptr<UIHomelandPresenter> presenter;
  Subscriptions subscriptions;
  platform::Tween lockShake;
  Ref<platform::ParticleSystem> lockParticle;
};

}  // namespace fern
