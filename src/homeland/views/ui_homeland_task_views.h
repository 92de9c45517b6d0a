#pragma once

#include <array>
#include <deque>
#include <memory>

#include "base/geometry.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class FlexBar;
class HomelandTaskChianView;
class HomelandTaskItem;
class UIHomelandTaskGateView;
class UIHomelandTaskView;

// One progress tip waiting its turn on the task button.
struct HomeTaskQueueData {
  int taskId = 0;
  int addNum = 0;
};

// The homeland's task button: it marks each of the three slots, shows the advert's mark and a glow when a slot can be
// acted on, and pops a "+n" tip, one at a time, for every task that counts.
class UIHomelandTaskGatePresenter : public UIPresenter<UIHomelandTaskGateView> {
 public:
  static constexpr float TipSeconds = 2;

  void RequestData() override;
  void GetTasksCB(TaskList* tasks);
  void ItemShow(int index, const Ptr<TaskModel>& task, bool isNotify, int addNum);
  void AddListener();
  void RemoveListener();
  void UpDate();
  void Release();
  void OnBtnOpenHomelandTaskClick();
  void SetFlexBar(const Ref<FlexBar>& bar) { flexBar = bar; }

  TaskList* Models() const { return models; }
  const std::deque<HomeTaskQueueData>& Queue() const { return queueModel; }

 private:
  Routine StartShowTips(HomeTaskQueueData tip);

  TaskList* models = nullptr;
  std::deque<HomeTaskQueueData> queueModel;
  bool isShowing = false;
  Ref<RunningRoutine> tipStep;
  Ref<FlexBar> flexBar;
  Subscriptions whileOpen;
};

class UIHomelandTaskGateView : public UIBaseView {
 public:
  void SetItemShow(int index, const TaskModel& task) const;
  void IsShowParticel(const TaskList& tasks) const;
  void InitiateShowAdBtn(int adId) const;
  void SetAdShow(int adId) const;
  void SetAdShow() const;
  bool AllTaskHaveReady() const;
  void SetTipsShow(int taskId, int addNum) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  friend class UIHomelandTaskGatePresenter;
  Ptr<UIHomelandTaskGatePresenter> presenter;
};

// The homeland's task panel: the three slots, the chain preview that opens under a row, and the stars won from tasks
// and from levels, which count up when a reward adds one.
class UIHomelandTaskPresenter : public UIPresenter<UIHomelandTaskView> {
 public:
  UIHomelandTaskPresenter();
  ~UIHomelandTaskPresenter() override;

  void RequestData() override;
  void GetTasksCB(TaskList* tasks);
  void SetTaskItemControl(const Ref<platform::Node>& row, int index);
  void SetChianPanelObj(const Ref<platform::Node>& panel);
  void OpenChainView(const Ref<platform::Node>& anchor, int taskId, int index);
  void CloseChainView();
  void PlayAnimation(Vec3 screenPosition);
  void ShowHint();
  void RefreshLocalization();
  void Release();
  void OnBtnCloseClick();

  int levleID = 0;
  bool isFirstOpen = true;

 private:
  std::array<std::unique_ptr<HomelandTaskItem>, 3> taskItems;
  std::unique_ptr<HomelandTaskChianView> taskChianView;
  TaskList* m_tasks = nullptr;
};

class UIHomelandTaskView : public UIBaseView {
 public:
  void SetStarNum(bool first);
  void StartScrollTask();
  void PlayAnimation(Vec3 screenPosition);
  void IsShowHint(bool shown) const;
  void OnConsoleGm() { PlayAnimation(Vec3(0)); }
  void RefreshLocalization() override;

  float totalStarNum = 0;
  float levelStarNum = 0;
  float taskStarNum = 0;
  int totleTargetNum = 0;
  int levelTargetNum = 0;
  int taskTargetNum = 0;
  bool isScrollTask = false;
  bool isScrollLevel = false;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  friend class UIHomelandTaskPresenter;
  void ReadTargets();

  Ptr<UIHomelandTaskPresenter> presenter;
};

}  // namespace fern
