#pragma once

#include <array>
#include <memory>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIArrowControl;
class UIWorldMapView;

class OutpostPrizeCounter;

// One outpost's place on the world map: its picture, in colour once entered, the lock of an outpost that is open but
// not yet entered, and the plan it stands at; beside it the outpost's prize panel, whose treasure takes the new stars
// and pays the three prizes together. A tap travels to an entered outpost.
class OutPostBtnItem : public UIElement {
 public:
  // The prizes' flight ends at `endPosition`, the home button, or at `backPosition`, the close button, on the homeland.
  OutPostBtnItem(int outpostId, const Ref<Node>& button, const Ref<Node>& prizePanel, Vec3 endPosition,
                 Vec3 backPosition);
  ~OutPostBtnItem() override;

  void Open();
  void Refresh(int currentOutpost, int gameState);
  void OnAnimationDone();
  void Update(float deltaTime);
  void RefreshLocalization() const;
  void Release();

  void OnBtnClickToOutPost() const;
  void OnBtnClickUnlockOutpost();
  void OnBtnClickOpenPragressPanelOrReceivedReward();

  int OutpostId() const { return m_outPostId; }
  OutpostPrizeCounter& Prizes() const { return *prizes; }

 private:
  friend class OutPostPrizePanel;
  void SetDefault();
  void SetComponentsShow(bool shown) const;
  void GetOutpostStarNums();
  void OnRewardReceived(int index, int dropId, bool grant);

  int m_outPostId;
  std::unique_ptr<OutpostPrizeCounter> prizes;
  int m_currentOutpost = 0;
  int m_gameState = 0;
  Vec3 m_homeEnd;
  Vec3 m_backEnd;
};

class UIWorldMapPresenter : public UIPresenter<UIWorldMapView> {
 public:
  static constexpr int OutpostTutorialId = 102;
  static constexpr int HomeTutorialId = 302;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;

  void OnBtnToHomelandClick();
  // The map that the home button leads to from where the world map was opened: the player's island from the homeland,
  // the homeland from everywhere else.
  int HomeButtonLevelId() const;
  void OnBtnSetting();
  void OnBtnCloseClick();
  void OnAnimationDone();
  void UpDate(float deltaTime);
  void Release();

  std::array<std::unique_ptr<OutPostBtnItem>, 5> m_btnItems;
  int CurrentOutpostId = 0;
  int GameState = 0;
  Ref<UIArrowControl> m_homeArrowControl;
  int m_maxUnlockOutpostId = 1;
  int m_tutorialId = -1;
  bool m_isShowTutorial = false;
  int m_tutorialIdHome = -1;
  bool m_isShowTutorialHome = false;

 private:
  void TutorialFunc(int id, bool shown);
};

// The world map: the five outposts' places along a scrolling picture, the way home, the settings and the close.
class UIWorldMapView : public UIBaseView {
 public:
  void SetTutorialEffectActive(bool shown, int key) const;
  void NotifyTutorialEventComplete() const;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  friend class UIWorldMapPresenter;
  // The home button is named after the map it leads to.
  void SetHomeButtonLabel() const;
  Ptr<UIWorldMapPresenter> m_presenter;
};

}  // namespace fern
