#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class NewHomeTaskGateItem;
class UINewHomeTaskGateView;
class UINewHomeTaskItemGateView;

// Picks the column's tasks for the game state, and grows the column for new ones.
class UINewHomeTaskItemGatePresenter : public UIPresenter<UINewHomeTaskItemGateView> {
 public:
  void RequestData() override;
  void SetItems();
  // How many tasks the column's source holds now, shown or still to come in.
  size_t TasksHeld() const;
  void OnPlayTween(bool play, float time, int count);
  void Release();

 private:
  int pendingCount = 0;
};

// The open tasks of the chain, down the left of the main screen.
class UINewHomeTaskItemGateView : public UIBaseView {
 public:
  UINewHomeTaskItemGateView();
  ~UINewHomeTaskItemGateView() override;
  void RefreshItems(const std::vector<Ptr<TaskModel>>& tasks, std::string_view tableName);
  void OnPlayTween(int count, float time, const Action<>& done);
  void OnDailyTaskIconRefresh(bool open);
  Vec3 GetPosition(int index) const;
  // Whether landing point `index` stands on the screen: the column is open and shows its tasks.
  bool ShowsLandingPoint(int index) const;
  void SetShow(bool shown);
  // The rows of the tasks that the source holds and the column does not show yet, from the moment they come until the
  // column has grown for them, with the rows that they push down.
  std::vector<Rect> RoomToCome() const override;

  static constexpr float weight = 364;
  static constexpr float height = 114;
  static constexpr float space = 20;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewHomeTaskItemGatePresenter> presenter;
  std::vector<Ref<Node>> objs;
  std::vector<std::unique_ptr<NewHomeTaskGateItem>> items;
  platform::Tween growing;
};

// A button that opens the task list and pops the amount each time a task counts. Registered, though no main screen
// shows it: the column stands in its place.
class UINewHomeTaskGatePresenter : public UIPresenter<UINewHomeTaskGateView> {
 public:
  void RequestData() override;
  void RefreshProgress(int taskId, int added);
  void OnBtnOpenClick();
  void Release();
};

class UINewHomeTaskGateView : public UIBaseView {
 public:
  void OnRefresh(int taskId, int added);
  void DoScale(bool play);
  Vec3 GetPosition() const;
  // Whether the entry button stands on the screen.
  bool ShowsButton() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UINewHomeTaskGatePresenter> presenter;
  platform::Tween tweener;
};

}  // namespace fern
