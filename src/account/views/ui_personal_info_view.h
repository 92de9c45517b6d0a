#pragma once

#include <cstdint>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIHeadIconPartView;
class UIPlayerLevelPresenter;
class UIPersonalInfoPresenter;

// The top left of the homeland's and the outposts' main screens: the head button opens the home information, the
// level button explains how far it is to the next home level.
class UIPlayerLevelView : public UIBaseView {
 public:
  void ShowPopulation(int population) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIPlayerLevelPresenter;
  Ptr<UIPlayerLevelPresenter> m_presenter;
  Ptr<UIHeadIconPartView> head;
};

class UIPlayerLevelPresenter : public UIPresenter<UIPlayerLevelView> {
 public:
  void Open();
  void OnCoinChanged(int64_t figure, int value);
  void OnHeadClick();
  void OnLevelClick();
};

// What the home information shows.
class UIPersonalInfoModel : public UIModel {
 public:
  int population = 0;
  int levelStar = 0;
  int curCell = 0;
  int maxCell = 0;
  int homelandScore = 0;
};

// The home information: its name, which the player may change, its population, stars, healed plots and score.
class UIPersonalInfoView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void Show(const UIPersonalInfoModel& model) const;
  void ShowPopulation(int population) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIPersonalInfoPresenter;
  Ptr<UIPersonalInfoPresenter> m_presenter;
};

class UIPersonalInfoPresenter : public UIPresenter<UIPersonalInfoView> {
 public:
  void Open();
  void OnCoinChanged(int64_t figure, int value);
  void OnStarClick();
  void OnNameSubmit(const std::string& name);

  UIPersonalInfoModel model;
  int m_totleScore = -1;
};

}  // namespace fern
