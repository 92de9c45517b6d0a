#pragma once

#include <cstdint>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class TreasureBoxData;
class UIArrowControl;
class UIEpitaphBarView;

// The bar's three chest icons and the count-down of the chest that unlocks. It notices, each frame, when that chest's
// time is up.
class UIEpitaph : public UIElement {
 public:
  void Init(const Ref<Node>& go, const Action<>& callBack);
  void SetPos(float x, float y, float z) const;
  void SetData(const std::vector<Ptr<TreasureBoxData>>& datas);
  void SetImgEpitaphShow();
  void SetCountDownShow(const std::string& text) const;
  void Update(float deltaTime);
  void StartArrows();
  void HideArrows();
  void Release();
  void ShowImgAd(int adId) const;
  void ShowImgAd() const;

 private:
  void OnTap();

  std::vector<Ptr<TreasureBoxData>> m_datas;
  Action<> m_callBack;
  Ptr<TreasureBoxData> m_currentCountDown;
  bool m_isCountDown = false;
  int unLockingIndex = -1;
  int64_t m_currentUnLockDataTimer = -1;
  Ref<UIArrowControl> arrowControl;
  bool isStartArrows = false;
  float arrowsLeft = 0;  // seconds until the arrow hides by itself
  Subscriptions listening;
};

class UIEpitaphBarPresenter : public UIPresenter<UIEpitaphBarView> {
 public:
  void AttachView(UIBaseView& view) override;
  void SwitchGameState(int state, int levelId);
  void OnBtnClickOpenPanel();

  UIEpitaph m_Epitaph;
  int m_previousState = -1;
};

// The chest slots' strip on the world map, the outposts and the homeland: a tap opens the chest screen.
class UIEpitaphBarView : public UIBaseView {
 public:
  void SetEpitaphPos(float x, float y, float z) const;
  UIEpitaph& Epitaph() const { return m_presenter->m_Epitaph; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  Ptr<UIEpitaphBarPresenter> m_presenter;
};

}  // namespace fern
