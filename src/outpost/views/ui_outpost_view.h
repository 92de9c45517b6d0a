#pragma once

#include <array>
#include <memory>

#include "core/bus/subscriptions.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIArrowControl;
class UIOutpostView;

// One of the three tasks on the outpost screen: its icon, and a mark once it is done.
class OutpostTaskItem : public UIElement {
 public:
  OutpostTaskItem(const Ref<Node>& node, int index) : UIElement(node), m_index(index) {}
  // None hides it.
  void Refresh(const Ptr<TaskModel>& task) const;

 private:
  int m_index;
};

// Shows a task's icon by the shared rule: its TaskIcon, else the target it names when that is a sprite; else nothing.
void ShowTaskIcon(const UIElement& item, std::string_view imagePath, const TaskModel& task);

// The bubble over the outpost's character while the stars of the plan are not there yet.
class UIOutpostStarsPanel : public UIElement {
 public:
  using UIElement::UIElement;
  void Refresh(int outpostId, bool npcFound) const;
  void RefreshShow(int current, int target, std::string_view planNameKey) const;
};

// The outpost's plan progress in numbers, the current and target stars and the plan's name, for a view.
struct OutpostStars {
  int planId = 0;
  int current = 0;
  int target = 0;
  std::string planNameKey;
};
OutpostStars StarsOfOutpost(int outpostId);

class UIOutpostPresenter : public UIPresenter<UIOutpostView> {
 public:
  static constexpr int LevelTutorialId = 103;
  static constexpr int MapTutorialId = 301;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;

  void OnBtnSettingClick();
  void OnBtnToWorldMapClick();
  void OnBtnToLevelSelectionClick();
  void OnBtnOpenOutpostTaskMsgPanelClick();
  void OnBtnOpenStarsPanelClick();
  void RefreshStarsPanel();
  void RefreshOutpostTask();
  void LevelRepeatedPassReward();
  void ShowTutorialEvent();
  void Release();
  void OnHide();
  // How many passes of the repeated-clear cycle have been made: the rule by which its reward falls due.
  static int GetCurrentNum(int passCount, int circulCount, int rewardIndex);
  static bool RepeatedRewardDue(int passCount, int circulCount, int rewardIndex);

  int m_outpostId = 0;
  Ref<platform::Node> NpcTrans;
  std::array<std::unique_ptr<OutpostTaskItem>, 3> OutpostTaskItems;
  std::unique_ptr<UIOutpostStarsPanel> starsPanel;
  Ref<UIArrowControl> m_uiArrowControlLevelBtn;
  Ref<UIArrowControl> m_uiArrowControlMapBtn;
  int m_tutorialID = -1;
  bool m_isShowTutorial = false;
  int m_tutorialIDMap = -1;
  bool m_isShowTutorialMap = false;

 private:
  void TurotialFunc(int id, bool shown);
};

// The outpost's main screen over its cutscene: the settings, the way to the world map (or home), the level selection,
// the current plan's tasks and the star bubble over the outpost's character.
class UIOutpostView : public UIBaseView {
 public:
  void SetFootBtnShow() const;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;
  void OnOpenAnimationDone() override;

 private:
  friend class UIOutpostPresenter;
  Ptr<UIOutpostPresenter> m_presenter;
};

// The plan's star progress, from the bubble.
class UIOutpostStarsProgressView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
};

// The outpost's character, what it says, and the plan's three tasks, the open ones first.
class UIOutpostTaskMsgView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  // Opens the level's start screen, or says that it is locked.
  static void OnBtnLevelNameClick(int levelId);

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void Refresh(std::vector<Ptr<TaskModel>> tasks);
  void OnBtnSelectLevelClick(int index) const;
  int outpostId = 0;
  std::array<int, 3> m_taskIds{-1, -1, -1};
};

}  // namespace fern
