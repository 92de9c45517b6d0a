#pragma once

#include "platform/motion/tween.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class LevelOutpostTaskTips;

class UILevelView;

// The level screen's logic: the level on show, and the time spent in it, which runs only while the game is not paused.
class UILevelPresenter : public UIPresenter<UILevelView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;

  int CurrentLevelID() const { return currentLevelID; }
  // Also shows or hides the shop and back buttons for the level.
  void SetCurrentLevelID(int levelId);
  void SetShopBtnState() const;
  void SetBtnBackState() const;

  // The run counter: start and resume raise it, a pause lowers it, and the timer runs while it is above 0.
  void SetPause(bool run);
  void PauseFunc(bool paused);
  void RefreshTime(float elapsed);
  void Release();

  void OnBackBtnClick() const;
  void OnShopBtnClick() const;
  void OnSettingBtnClick() const;
  void OnLockBtnClick() const;
  void OnVideoBtnClick() const {}
  void OnLevelConditionBtnClick() const;

  bool IsStart = false;
  int isStartTime = 0;
  float passTimer = 0;

 private:
  int currentLevelID = 0;
};

// The heads-up screen of a running level: the score counting up, the goal's progress, and the back, shop, settings
// and map-lock buttons.
class UILevelView : public UIBaseView {
 public:
  // Sets the score that the shown score counts towards.
  void SetScoreNum(int score);
  void SetCondition(int count);
  void SetLockFlag(bool locked) const;
  void ShowOrHideBtnBack(bool show) const;
  void ShowShopBtnOrHide(bool show) const;
  void UpdateScore(float elapsed);
  void LockCameraTips();

  int ScoreShown() const { return scoreCurNum; }
  const Ptr<UILevelPresenter>& Presenter() const { return m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  Ptr<UILevelPresenter> m_presenter;
  Ptr<LevelOutpostTaskTips> outpostTaskTips;  // the note of an outpost task that moved
  bool isOpened = false;
  int scoreCurNum = 0;
  int scoreTargetNum = 0;
  platform::Tween lockShake;
  Ref<platform::ParticleSystem> m_LockEffect;
};

}  // namespace fern
