#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/delegate.h"
#include "base/geometry.h"
#include "progression/views/ui_coin.h"
#include "ui/core/ui_base_view.h"

namespace fern {

namespace platform {
class Camera;
class TreeWatch;
}  // namespace platform
class UIHeroCoinBarPresenter;

// Which widgets of the currency bar show, in the order of the bar's fields.
struct HeroCoinBarVisible {
  bool uiWorker = false;
  bool uiWorkerPhy = false;
  bool uiActivityWorkerPhy = false;
  bool uiPhysicalKey = false;
  bool uiMagic = false;
  bool uiClover = false;
  bool uiGold = false;
  bool uiDiamond = false;
};

// The currency bar at the top of the map modes. Each widget counts towards every new value of its currency, and waits
// for the icons that fly in to land first.
class UIHeroCoinBarView : public UIBaseView {
 public:
  UIHeroCoinBarView();
  ~UIHeroCoinBarView() override;

  void SetComponentsVisible(const HeroCoinBarVisible& visible) const;
  // The set of the current game state.
  void SetComponentsVisible_Default();
  // Above the popups, and back.
  void ChangePanelLayerToTop();
  void ChangePanelLayerToMain();

  // Whether tapping the widget opens its shop; a locked one shows its tip instead.
  void SetGoldBtnActive(bool active, std::string_view tipsKey, std::string_view parameter);
  void SetWorkerBtnActive(bool active, std::string_view tipsKey, std::string_view parameter);
  void SetPhyBtnActive(bool active, std::string_view tipsKey, std::string_view parameter);
  void SetActivityPhyBtnActive(bool active, std::string_view tipsKey, std::string_view parameter);
  void SetDiamondBtnActive(bool active, std::string_view tipsKey, std::string_view parameter);

  // A widget's count: queued, or at once.
  void SetCount(UICoin& coin, int current, int total, bool directly);
  // Flies `num` icons from a point of the screen to the widget, which waits for them before it counts.
  void PlayAnimation(UICoin& coin, int num, Vec3 screenPosition, const Action<float>& action);
  // The widget of a currency, or none.
  UICoin* WidgetOf(int64_t type) const;

  void RefreshLocalization() override;

  Ptr<UIWorker> uiWorker;
  Ptr<UIWorkerPhy> uiWorkerPhy;
  Ptr<UIActivityWorkerPhy> uiActivityWorkerPhy;
  Ptr<UIPhysicalKey> uiPhysicalKey;
  Ptr<UICoin> uiMagic;
  Ptr<UICoin> uiClover;
  Ptr<UICoin> uiGold;
  Ptr<UICoin> uiDiamond;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void OnWorkerChanged() const;
  void CoinModifyFunc(int64_t type, int num);
  void CoinModifyAnimation(int64_t type, int num, Vec3 screenPosition, const Action<float>& action);
  void TutorialFunc(int id, bool isShow) const;
  void ChangeRendererLayer(std::string_view sortingLayerName) const;
  void FitBesideThePlayerPanel();

  Ptr<UIHeroCoinBarPresenter> presenter;
  // What the bar was last fitted to: its widgets as they stood, and the screen as the interface's camera saw it. The
  // fit holds until one of them changes.
  struct Fitted {
    std::unique_ptr<platform::TreeWatch> widgets;
    uint64_t changes = 0;
    Vec2 screen{0};
    Ref<platform::Camera> camera;
    Vec3 cameraAt{0};
    float cameraSize = 0;
  };
  Fitted fitted;
};

}  // namespace fern
