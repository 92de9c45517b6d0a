#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tasks/task_model.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class FlexBar;
class UILevelTaskView;

// One row of the level task panel: a task's picture and progress with its details and claim buttons, or, in a
// time-limited level, one of the level's three stars.
class LevelTaskItem : public UIElement {
 public:
  LevelTaskItem(const Ref<Node>& node, int index);

  void Open(const Ptr<TaskModel>& task, bool isTimeLevel);
  void OnRefresh(int taskId, int addNum);

  const Ptr<TaskModel>& Model() const { return m_model; }

 private:
  void SetMsg();
  void SetIcon();
  void PlaceItem(std::string_view path, std::optional<Vec3> position) const;
  void SetNumProgress();
  void SetPanelShow();
  void OnOpenClick();
  void OnReceiveClick();

  int m_index;
  Ptr<TaskModel> m_model;
  bool m_IsTimeLevel = false;
  Ref<FlexBar> flexBar;
};

class UILevelTaskPresenter : public UIPresenter<UILevelTaskView> {
 public:
  void RequestData() override;
};

// The three task rows down the left of a level's screen.
class UILevelTaskView : public UIBaseView {
 public:
  void SetData(const TaskList& tasks, bool isTimeLevel);
  void OnTaskRefresh(int index, const Ptr<TaskModel>& task, bool isNotify, int addNum);

  LevelTaskItem& Item(int index) const { return *items[index]; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SetBgShow(const TaskList& tasks, bool isTimeLevel) const;

  Ptr<UILevelTaskPresenter> m_presenter;
  std::vector<Ptr<LevelTaskItem>> items;
};

}  // namespace fern
