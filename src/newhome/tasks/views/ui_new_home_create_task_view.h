/*
 * Declares the popup for newly arrived tasks and the presenter behind it. The view holds both the
 * presenter and the model; the presenter only points at the model's list of task ids, and the
 * view's setters address a task by its id rather than by its place.
 */
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "newhome/tasks/views/continue_words.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UINewHomeCreateTaskModel;
class UINewHomeCreateTaskView;

class UINewHomeCreateTaskPresenter : public UIPresenter<UINewHomeCreateTaskView> {
 public:
  void RequestData() override;
  void Release();

  // Borrowed and null at first, so test it before use and don't keep it longer than the model that
  // owns the list.
  std::vector<int>* taskIds = nullptr;  // the model's own list
  std::string m_tableName;
};

// New tasks have come: up to two of them, and a tap flies their icons into the task column.
class UINewHomeCreateTaskView : public UIBaseView {
 public:
  void ShowItem(std::vector<int>& ids);
  void SetIcon(int taskId, std::string_view item);
  void SetTaskName(int taskId, std::string_view text);
  void SetProgressNum(int taskId, std::string_view text);
  Ref<Node> GetTemplate(int taskId);
  Vec3 GetPosition(int index) const;
  void FlyTaskIcon();
  Vec3 Landing(int index, Vec3 start) const;
  void Close() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  Ptr<UINewHomeCreateTaskPresenter> presenter;
  Ptr<UINewHomeCreateTaskModel> args;
  ContinueWords continueWords;
};

}  // namespace fern
