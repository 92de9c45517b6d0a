#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

class UIExitLevelView;

// The three ways on from a level's back button: carry on, start the level again, or leave it to be continued later.
class UIExitLevelPresenter : public UIPresenter<UIExitLevelView> {
 public:
  void OnBtnContinue() const;
  // Asks first, then throws the run away and leaves.
  void OnResetLevelClick() const;
  // Keeps the run, so that the level goes on from here without paying again.
  void OnBtnExit() const;

  int CurrentLevelId = 0;

 private:
  void ResetLevel(bool) const;
};

// Asked when the player leaves a level that is not timed. The game is paused while it shows.
class UIExitLevelView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void ShowRestartCost() const;

  Ptr<UIExitLevelPresenter> m_presenter;
};

}  // namespace fern
