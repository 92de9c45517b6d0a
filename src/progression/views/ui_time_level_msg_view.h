#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

class UITimeLevelMsgView;

// What the popup shows of a time-limited level's star rewards: five texts for each, in star order (name, table id,
// count, whether the count shows, time limit).
class UITimeLevelMsgModel : public UIModel {
 public:
  std::vector<std::string> path;
};

// One star's reward: an animal shows how many it brings until its star is won; once won, a tick and that star's time.
class UITimeLevelRewardItem : public UIElement {
 public:
  using UIElement::UIElement;
  void SetData(const std::string& name, const std::string& id, const std::string& count, const std::string& showCount,
               const std::string& time) const;
};

class UITimeLevelMsgPresenter : public UIPresenter<UITimeLevelMsgView> {
 public:
  void RequestData() override;
  void OnBtnBeginClick();
  void PhysicalIsEnough() const;
  void EnterLevel() const;
  void Release() { model->path.clear(); }

  int LevelId = 0;
  int NeedPhy() const { return needPhy; }
  const UITimeLevelMsgModel& Model() const { return *model; }

 private:
  std::string GetTargetTimewr() const;
  void GetPreviewReward() const;

  Ptr<UITimeLevelMsgModel> model = Make<UITimeLevelMsgModel>();
  int needPhy = 0;
};

// Before a time-limited level: its name, the time for its next star, one reward for each star and the energy it costs.
class UITimeLevelMsgView : public UIBaseView {
 public:
  void ShowData(const Ptr<IUIModel>& args) override;
  void RefreshLocalization() override;
  void SetLevelName(int levelId) const;
  void SetTargetTimer(const std::string& text) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;

 private:
  void SetItemData(const UITimeLevelMsgModel& model) const;
  void SetNeedPhy() const;

  Ptr<UITimeLevelMsgPresenter> m_presenter;
  std::array<std::unique_ptr<UITimeLevelRewardItem>, 3> items;
};

}  // namespace fern
