#pragma once

#include "hud/core/hud_view_base.h"

// The widgets that follow a new-homeland building plot through its build.
namespace fern {

// Over a waiting plot: start it with a worker of the pool, or hurry it with a red worker.
class HUDBuilding_Panel_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

  // Part 0 offers the red worker beside the start, part 1 the start alone.
  void SwitchPart(int index);

 protected:
  void OnClickObjectWhichIsNotBelongToThisHUD() override;

 private:
  // Start with a worker of the pool; start with the red worker.
  void OnClickSendBtn();
  void OnClickDoneBtn();
  void SwitchButton_Part1();
  void AdjustPanel_DisuseTimer(int index, float origionTimer);
  void SetTimerText(int timer);
  // The ordinary start's label, with the energy it costs when it costs any.
  void SetSendText();
};

// Over a waiting plot whose panel is closed: a red point, or the red worker when no worker of the pool is free.
class HUDBuilding_MarkIcon_Heroic : public HUDViewBase {
 public:
  void OnUpdate() override;
  void OnClick(const Ref<Node>& go) override;

  void switchIcon(bool showRedWorker);
};

// Over a plot that builds: the time left, and the free finish in its last half minute.
class HUDBuilding_CD_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void OnDestroy() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

  // A red worker hurries it: green, a little larger, the clock spinning fast.
  void SetFastBuildShow(bool isFastBuild);
  void SetADSpriteShow(bool shown);

 private:
  void OnAdReadyFunc(int adID);
  void OnAdNotReadyFunc();
  void ShowPaused(bool paused);
  bool FreeShown() const;

  Vec3 timerScale{1};
  Vec3 backgroundScale{1};
  int m_adID = 0;
  float _timer = 0;
};

// Over an inlay plot that builds: opens what the inlay is about.
class HUDBuilding_TipsMark_Heroic : public HUDViewBase {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;
};

}  // namespace fern
