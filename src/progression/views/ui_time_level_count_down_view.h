#pragma once

#include <string>

#include "ui/core/ui_base_view.h"

namespace fern {

class UITimeLevelCountDownMsgView;

// The clock of a time-limited level: a three-second count-in, then the frame time off the level's remaining time,
// which the level's run record keeps. It runs while it has been started and the game is not paused.
class UITimeLevelCountDownMsgPresenter : public UIPresenter<UITimeLevelCountDownMsgView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;

  void StartTime(bool value);
  void PauseFunc(bool isPause);
  void RefreshTime(float elapsed);
  void SetCountDown();
  void SetTime(float elapsed);
  // Ends the clock, when the level is left.
  void Release();

  bool Running() const { return _startTime; }
  float CountIn() const { return _countTime; }

  int LevelId = 0;
  int TotalTime = 0;

 private:
  void Refresh();

  bool started = false;  // by Start, until the level is left
  bool paused = false;   // the game is paused, as the last pause message said
  float _countTime = 3;
  bool _startTime = false;
  bool _callBuyTimePlan = false;
  bool isGiude = false;
};

// The count-in digits and the timer bar of a time-limited level.
class UITimeLevelCountDownMsgView : public UIBaseView {
 public:
  // Starts, or resumes, a level's clock with the limit of the star played for.
  void Start(int levelId, int limit);
  // The level is left: the clock stops for good.
  void Stop();
  void RefreshCountDown(int num);
  void SetNumberPicture(int num) const;
  void SetTimeText(const std::string& text) const;

  const Ptr<UITimeLevelCountDownMsgPresenter>& Presenter() const { return m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void PlaySound();
  void PlayPs() const;
  void LevelComplete() const;

  Ptr<UITimeLevelCountDownMsgPresenter> m_presenter;
  int m_num = -1;
};

class UITimeLevelBeginMsgView;

// What the begin screen shows, and the press that starts the clock.
class UITimeLevelBeginMsgPresenter : public UIPresenter<UITimeLevelBeginMsgView> {
 public:
  void RequestData() override;
  void OnBtnBeginClick();

  int LevelId = 0;
  int time = 0;
};

// Shows a time-limited level's goal and its time, and starts the clock.
class UITimeLevelBeginMsgView : public UIBaseView {
 public:
  void SetCondition(int goalId, int goalCount, int limit) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UITimeLevelBeginMsgPresenter> m_presenter;
};

}  // namespace fern
