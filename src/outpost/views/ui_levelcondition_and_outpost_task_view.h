#pragma once

#include <array>
#include <memory>
#include <vector>

#include "progression/views/level_condition_content.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UILevelconditionAndOutpostTaskView;

// One outpost task in the level-condition popup, read only: its text, icon, progress and done mark.
class UIOutpostTaskPopupItem : public UIElement {
 public:
  UIOutpostTaskPopupItem(const Ref<Node>& item, int index) : UIElement(item), index(index) {}
  void Refresh(const Ptr<TaskModel>& task);
  int Index() const { return index; }

 private:
  int index;
  Ptr<TaskModel> m_taskModel;
};

// The outpost's current plan's three tasks, the open ones first.
class OutpostTaskContent : public UIElement {
 public:
  void Init(const Ref<Node>& content);
  void SetData(int outpostId);
  void Refresh(const std::vector<Ptr<TaskModel>>& tasks);

 private:
  std::vector<std::unique_ptr<UIOutpostTaskPopupItem>> m_arrayTaskItemControl;
};

class UILevelconditionAndOutpostTaskPresenter : public UIPresenter<UILevelconditionAndOutpostTaskView> {
 public:
  void RequestData() override;
  void SetLevelConditionData() const;
  void SetLevelConditionContent(const Ref<platform::Node>& content);
  void SetOutpostTaskContent(const Ref<platform::Node>& content);
  void SetOutpostTaskData();

  int LevelID = 0;
  int OutpostID = -1;

 private:
  LevelConditionContent m_levelCondition;
  std::unique_ptr<OutpostTaskContent> m_outpostTask;
};

// A level's win condition, and room for the outpost tasks of its outpost on a second tab, which the popup neither fills
// nor switches to by itself.
class UILevelconditionAndOutpostTaskView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  // Shows the tasks' tab when the player came to the level from an outpost task, else the condition's.
  void SetDefault() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UILevelconditionAndOutpostTaskPresenter> m_presenter;
};

}  // namespace fern
