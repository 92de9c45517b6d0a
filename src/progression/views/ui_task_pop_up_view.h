#pragma once

#include <string>
#include <vector>

#include "tasks/task_model.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UITaskPopUpView;

// Opens the task popup on the level task store's own record, so that what the popup changes on it is saved.
class UITaskPopUpModel : public UIModel {
 public:
  Ptr<TaskModel> task;
};

// The shown task, and its skip, advert and claim.
class UITaskPopUpPresenter : public UIPresenter<UITaskPopUpView> {
 public:
  void RequestData() override;
  // Opens the popup for the task beside its slot, switches it to another task, or closes it for the same task again.
  void RefreshPanel(const Ptr<TaskModel>& task, int index);
  void OnBtnBuyClick();
  void OnBtnVideoClick();
  void OnBtnReceivedClick();
  void OnBtnRefershClick() {}

  void Take(const Ptr<TaskModel>& task);

  int CurrentTaskPrice = 0;
  std::string CurrentTaskId;
  Ptr<TaskModel> M_TaskModel;
  TaskType m_taskType = TaskType::None;

 private:
  void SendNextTask() const;
};

// The details of one task slot's task, beside the slot: its target, progress, hint and reward, and the ways to finish
// it. The game is paused while it shows.
class UITaskPopUpView : public UIBaseView {
 public:
  void ShowData(const Ptr<IUIModel>& args) override;
  void SetData(TaskModel& task);
  void SetPos(int index) const;
  void Close() override;
  void RefreshLocalization() override;

  const Ptr<UITaskPopUpPresenter>& Presenter() const { return m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnDestroy() override;

 private:
  void SetBtnsShow(const TaskModel& task);
  void SetTargetTaskInfo(const TaskModel& task) const;
  void SetDetails(const TaskModel& task) const;
  void SetRewardsInfo(const TaskModel& task) const;
  void RefreshBuyButtonAndPrice(TaskModel& task);
  void SetBuyPrice(const TaskModel& task);
  void InitiateShowAdBtn(int adId);
  void IsShowBtnVideo(int adId);
  void HideBtnVideo() const;
  void SetAdBtnMsgShow(int adId, bool shown);
  void SetVideoShow(int need, int played);
  void OnClosePanel() const;

  Ptr<UITaskPopUpPresenter> m_presenter;
  std::vector<Ref<Node>> videoObjs;
  Subscriptions always;
};

}  // namespace fern
