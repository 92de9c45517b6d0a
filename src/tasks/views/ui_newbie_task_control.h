#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "tasks/task_model.h"
#include "ui/core/ui_element.h"

namespace fern {

// One stage button of the newbie tab: a click tells the tab which stage it stands for.
class SelectionBtn {
 public:
  SelectionBtn(int index, const UIElement& button, const Action<int>& callBack);

  int index = 0;
  Action<int> callBack;
};

// One task of the newbie tab: its name with the progress, what it asks, up to two rewards, and go, claim or done.
class UINewbieTaskItem : public UIElement {
 public:
  UINewbieTaskItem(const Ref<Node>& node, const Action<int>& receiveCallBack, const Action<bool>& goAnswer);

  void Open(const Ptr<TaskModel>& model, int currentBtnIndex);
  void RefreshLocalization();
  const Ptr<TaskModel>& Model() const { return m_model; }

 private:
  void SetDefault();
  void SetBtnShow(std::string_view taskId, TaskStuta stuta);
  void SetRewardShow(std::string_view taskId);
  void SetMsg(std::string_view taskId, TaskStuta stuta, int num);
  void OnBtnReceiveClick();
  void OnBtnGoClick();

  Ptr<TaskModel> m_model;
  int m_index = 0;
  Action<int> m_receiveCallBack;
  Action<bool> m_goAnswer;
};

// The newbie panel of the daily window: seven stage buttons, the rows of the chosen stage, the bar of tasks claimed
// and the preview of the final gift, which the last claim of the chain pays.
class UINewbieTaskControl : public UIElement {
 public:
  UINewbieTaskControl(const Ref<Node>& panel, const Action<>& callBack);
  ~UINewbieTaskControl() override;

  void SetMsg();
  void RefreshLocalization();

  static constexpr int kStages = 7;
  static constexpr int kGiftItems = 5;

  // Which stage the tab opens on for a home level: the first with something to claim, else the player's own.
  static int GetCurrentIndes(int heroInLevel);
  int RowsShown() const;

 private:
  void SetBtnsShow();
  void SetProgress(bool isNeedReceived);
  void SetGiftReward();
  void SetRedpoint(int index);
  void SetCurrent(int index);
  void OnItemRedpoint(int index);
  void SetItemInfo(int index);
  static std::vector<Ptr<TaskModel>> GetSortModels(const TaskList& tasks);
  void SetItem(const std::vector<Ptr<TaskModel>>& tasks, int index);
  void OnBtnGiftClick();
  void OnGoAnswer(bool found);

  Action<> m_callBack;
  std::vector<SelectionBtn> selectedBtns;
  std::vector<Ref<Node>> objs;
  std::vector<std::unique_ptr<UINewbieTaskItem>> items;
  Ref<Node> m_tranParent;
  Ref<Node> m_objPrefab;
};

}  // namespace fern
