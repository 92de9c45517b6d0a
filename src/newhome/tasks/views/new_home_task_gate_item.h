#pragma once

#include <string>

#include "core/bus/subscriptions.h"
#include "ui/core/ui_element.h"

namespace fern {

class FlexBar;
class TaskModel;

// One entry of the task column: the task's icon and progress, a "+n" that slides out when it counts, and a tap that
// opens the task's details.
class NewHomeTaskGateItem : public UIElement {
 public:
  explicit NewHomeTaskGateItem(const Ref<Node>& node);

  void AddListener();
  void Open(const Ptr<TaskModel>& task, std::string_view tableName);
  void SetMsg();
  void OnRefresh(int taskId, int added);
  void OnOpenClick();
  void Close();

  const Ptr<TaskModel>& Model() const { return m_model; }

 private:
  void SetIcon();
  void SetNumProgress();

  Ptr<TaskModel> m_model;
  std::string m_tableName;
  Ref<FlexBar> flexBar;
  Subscriptions listening;
};

// "<red>reached</red>/target", the reached part never above the target.
std::string TaskProgressText(int owned, int target, std::string_view red = "#FF0000");

}  // namespace fern
