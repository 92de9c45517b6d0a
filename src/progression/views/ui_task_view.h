#pragma once

#include <array>
#include <string>

#include "tasks/task_model.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class FlexBar;
class UITaskView;

// One of the three task slots of an activity level's screen: a new task glows, a task under way shows its progress,
// a done one bursts with light until it is tapped, and a badge marks one that an advert could finish.
class UITaskItemControl : public UIElement {
 public:
  UITaskItemControl(const Ref<Node>& node, int index);

  void SetData(const Ptr<TaskModel>& task);
  void RefreshLocalization() const;
  void Release();

  TaskStuta State() const { return m_currentTaskStuta; }

 private:
  void OnBtnOpenTaskTopViewClick();
  void SendBI() const;
  void OnTaskRefresh(int index, const Ptr<TaskModel>& task, bool isNotify, int addNum);
  bool JudgeTaskIdIsNull(const Ptr<TaskModel>& task);
  void SetStuta(TaskStuta state, bool isNotify);
  void SetCountText(int currentNum) const;
  void InitiateShowAdBtn(int adId) const;
  void SetAdShow(int adId) const;
  void SetAdHidden() const;
  void Burst(const char* part, bool on) const;

  int currentTaskOwnerNum = 0;
  int m_index;
  std::string m_taskId;
  TaskStuta m_currentTaskStuta = TaskStuta::Initiated;
  Ptr<TaskModel> m_taskModel;
  Ref<FlexBar> m_flexBarMask;
  bool isClickComplete = false;
  Subscriptions listening;
};

class UITaskPresenter : public UIPresenter<UITaskView> {
 public:
  void RequestData();
  void Release();

  int CurrentLevelId = 0;
  std::array<Ptr<UITaskItemControl>, 3> m_arrayTaskItemControl;

 private:
  void GetTasksCB(TaskList* tasks);
};

// The task slots down the left of an activity level's screen.
class UITaskView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  UITaskItemControl& Slot(int index) const { return *m_presenter->m_arrayTaskItemControl[index]; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UITaskPresenter> m_presenter;
};

}  // namespace fern
