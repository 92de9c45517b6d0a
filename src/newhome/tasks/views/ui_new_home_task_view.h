#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "homeland/views/homeland_task_chian_view.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UINewHomeTaskItemMsgModel;
class UINewHomeTaskItemMsgView;
class UINewHomeTaskView;

// One row of the task list: icon, description, progress, rewards, and a button that finds the target on the map.
class NewHomeTaskItem : public UIElement {
 public:
  using OpenChain = std::function<void(const Ref<platform::Node>& anchor, int taskId, int index)>;

  NewHomeTaskItem(const Ref<Node>& node, int index, OpenChain openChain, std::function<void()> closeChain);

  void Open(const Ptr<TaskModel>& task) { RefreshItem(task, m_index); }
  void RefreshItem(const Ptr<TaskModel>& task, int index);
  void OnBtnIconClick();
  void OnBtnFindClick();
  void RefreshLocalization();
  void Release() {}

 private:
  void SetBtnShow();
  void SetIcon();
  void SetProgressNum();
  void SetTaskName();
  void SetRewardsInfo();

  int m_index;
  Ptr<TaskModel> m_model;
  OpenChain m_actionOpenChainView;
  std::function<void()> m_actionClosewChainView;
};

class UINewHomeTaskPresenter : public UIPresenter<UINewHomeTaskView> {
 public:
  void RequestData() override;
  void SetChianPanelObj(const Ref<platform::Node>& panel);
  void OpenChainView(const Ref<platform::Node>& anchor, int taskId, int index);
  void CloseChainView();
  void OnBtnCloseClick();
  void OnScrollChanged(Vec2 position);
  void RefreshLocalization();
  void Release() { CloseChainView(); }

 private:
  std::unique_ptr<HomelandTaskChianView> taskChianView;
};

// Every open task of the chain, one row each.
class UINewHomeTaskView : public UIBaseView {
 public:
  UINewHomeTaskView();
  ~UINewHomeTaskView() override;
  void SetItem(const std::vector<Ptr<TaskModel>>& tasks);
  int RowCount() const { return static_cast<int>(items.size()); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewHomeTaskPresenter> presenter;
  std::vector<Ref<Node>> objs;
  std::vector<std::unique_ptr<NewHomeTaskItem>> items;
};

// One task in full, with its rewards, its chain and a button that finds it on the map. The level screen and the
// activity column open it too, each with its own table.
class UINewHomeTaskItemMsgPresenter : public UIPresenter<UINewHomeTaskItemMsgView> {
 public:
  void RequestData() override { SetMsg(); }
  void SetMsg();
  void OpenChainView(int tipType, int articleId, std::string_view tipsKey);
  void SetChianPanelObj(const Ref<platform::Node>& panel);
  void OnBtnFindClick();
  void OnBtnCloseClick();

  Ptr<UINewHomeTaskItemMsgModel> Model;

 private:
  std::unique_ptr<HomelandTaskChianView> taskChianView;
};

class UINewHomeTaskItemMsgView : public UIBaseView {
 public:
  void SetImage(std::optional<int> iconId);
  void SetProgressNum(int reached, int needed);
  void SetRewardsInfo(bool show);
  void SetBtnShow(int focus);
  void SetTaskName(std::string_view key);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewHomeTaskItemMsgPresenter> presenter;
};

}  // namespace fern
