#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class FlexBar;
class Routine;
class RunningRoutine;
class UIArrowControl;
class UIDailyTaskGateView;
class UIDailyTaskView;
class UIDailytaskCompleteTipsView;
class UINewbieTaskControl;

// The order of the day's rows: completed first, then in progress, then untouched, then claimed; by "Sort" within.
struct DailyTaskModelComparer {
  static bool Before(const TaskModel& first, const TaskModel& second);
};

// One row of the daily window: what the task asks, how far it has come, its rewards, and go, claim or done.
class UIDailyTaskItem : public UIElement {
 public:
  UIDailyTaskItem(const Ref<Node>& node, UIDailyTaskView& window);

  void RefreshItem(int index, const Ptr<TaskModel>& task);
  void RefreshLocalization();
  const Ptr<TaskModel>& Model() const { return m_model; }

 private:
  void SetRewardShow();
  void RefreshBtnsShow(TaskStuta state);
  void OnGoItBtnCLick();
  void OnReceiveBtnCLick();

  UIDailyTaskView& window;
  Ptr<TaskModel> m_model;
  int m_index = 0;
};

class UIDailyTaskPresenter : public UIPresenter<UIDailyTaskView> {
 public:
  UIDailyTaskPresenter();
  ~UIDailyTaskPresenter() override;
  void RequestData() override;
  void SetNewbieTaskControl(const Ref<platform::Node>& panel, const Action<>& action);
  void RefreshLocalization();
  void OnBtnCloseClick();
  static std::vector<Ptr<TaskModel>> GetNotAllCearDailyTaskData(const TaskList& tasks);
  static Ptr<TaskModel> GetAllClearTaskData(const TaskList& tasks);

 private:
  std::unique_ptr<UINewbieTaskControl> newbieTaskControl;
};

// The day's tasks, the all-clear panel with the time left, and the five-day strip of all-clear awards; beside them,
// behind a tab of its own, the newbie chain.
class UIDailyTaskView : public UIBaseView {
 public:
  UIDailyTaskView();
  ~UIDailyTaskView() override;

  void RefreshTaskItem(const std::vector<Ptr<TaskModel>>& tasks);
  void RefreshTaskItem(const Ptr<TaskModel>& task);
  void RefreshAllClearDailyTask(const Ptr<TaskModel>& task);
  void RefreshDailyRewardProgress(int completeDays);
  void RefreshTimeShow(int64_t targetTime);
  void UpdateTimeShow(std::string text);
  // Brings row index level with the list's anchor, sliding the list there over a quarter of a second.
  void Scroll(int index);
  void ScrollOnUp();
  int GetFirstUnCompleteIndex() const;
  void DailyTaskRewardReceived();
  void OnBtnReceiveClick();
  void SetRedpoint();
  void OnBtnDailytaskClick();
  void OnBtnNewbietaskClick();
  int RowCount() const { return static_cast<int>(m_tyaskItems.size()); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SetTittleShow();
  void SelectTab(bool daily);
  void MakeRows();
  void ReceivedDailyReward(int step);
  void StartArrows(int index);
  Routine ShowArrows(int index);

  Ptr<UIDailyTaskPresenter> m_presenter;
  std::vector<std::unique_ptr<UIDailyTaskItem>> m_tyaskItems;
  std::vector<Ptr<TaskModel>> m_models;
  Ptr<TaskModel> m_model;
  Subscriptions whileShown;
};

// The main screen's button to the daily window: the day's count, a dot when something waits, and a bar that slides
// out with each task's progress, one report every two seconds.
class UIDailyTaskGatePresenter : public UIPresenter<UIDailyTaskGateView> {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void OnBtnDailyTaskClick();
  void OnDailyTaskRefresh(Ptr<TaskModel> task);
  void UpDate();
  void OnHide();
  bool IsInit() const { return isInit; }

 private:
  Routine StartShowTips(TaskModel copy);

  bool isInit = true;
  std::deque<TaskModel> models;
  Ref<RunningRoutine> modelsCoroutine;
  bool isShowing = false;
};

class UIDailyTaskGateView : public UIBaseView {
 public:
  Vec3 GetPosition() const;
  // The arrow that guide 701 moves to and fro over the button.
  UIArrowControl& Arrow() const;
  void RefreshRedPopintShow();
  void OnDailyTaskIconRefresh(bool IsShow);
  void RefreshViewInfo(const TaskModel& task);
  Ref<FlexBar> Bar() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  Ptr<UIDailyTaskGatePresenter> presenter;
  Subscriptions whileShown;
};

// The ribbon that names a finished task and sends a spark to the daily button; up to three at once.
class UIDailytaskCompleteTipsViewModel : public UIModel {
 public:
  Vec3 toPos{0};
  std::string descKey;
  int colorType = 0;  // 0 red, 1 purple
};

class UIDailytaskCompleteTipsView : public UIBaseView {
 public:
  void PlayItemAninmation(std::string_view descKey);
  int GetItemIndex() const;
  void FlyParticleSystem(int slot, Vec3 end);

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  void OnSlotEvent(int slot, std::string_view eventName);
  void OnSlotDone(int slot);
  // A ribbon stands where its slot puts it, or, where a window or the buttons over the map are in the way, as near
  // as it can clear of them and of the ribbons that began before it.
  void StandClear(int slot);

  Ptr<UIDailytaskCompleteTipsViewModel> m_model;
  std::vector<int> playingItemIds;
  std::array<Vec2, 3> slotPlaces{};  // where the template puts each slot
};

}  // namespace fern
