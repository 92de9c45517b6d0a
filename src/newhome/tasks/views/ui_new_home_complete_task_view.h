#pragma once

#include <string>

#include "base/geometry.h"
#include "newhome/tasks/views/continue_words.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UILevelModel;
class UINewHomeCompleteTaskModel;
class UINewHomeCompleteTaskView;
class UINewHomeSpecialTaskCompleteView;

// Shows what a finished task of a chain gives, and pays it when the popup is dismissed.
class UINewHomeCompleteTaskPresenter : public UIPresenter<UINewHomeCompleteTaskView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  // Pays once for each opening; with `fly` each reward flies from its slot to the currency bar.
  void SendReward(bool fly = true);
  // The popup went down without its tap: nothing is paid, and its chain shows it again.
  void Release();

  int TaskId = 0;
  std::string TableName;

 private:
  bool paid = true;
};

// The popup of a finished task: its icon and up to three rewards. A tap on the background once it has opened pays.
class UINewHomeCompleteTaskView : public UIBaseView {
 public:
  void Close() override;
  void SetIcon();
  void SetReward(int index, int type, int amount);
  Vec3 GetPosition(int index) const;
  const Ptr<UINewHomeCompleteTaskPresenter>& Presenter() const { return presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  Ptr<UINewHomeCompleteTaskPresenter> presenter;
  Ptr<UINewHomeCompleteTaskModel> model;
  ContinueWords continueWords;
};

// The special task's popup: the friend that it brings, under the title of a new friend.
class UINewHomeSpecialTaskCompletePresenter : public UIPresenter<UINewHomeSpecialTaskCompleteView> {
 public:
  void RequestData() override;
  void SendReward(bool fly = true);
  void Release();

  int TaskId = 0;
  const std::string taskGroupTableName = "table_task_newhome";

 private:
  bool paid = true;
};

class UINewHomeSpecialTaskCompleteView : public UIBaseView {
 public:
  void Close() override;
  void SetMsg(int taskId);
  void SetReward(int index, int type, int amount);
  Vec3 GetPosition(int index) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;

 private:
  Ptr<UINewHomeSpecialTaskCompletePresenter> presenter;
  Ptr<UILevelModel> model;
  Ref<platform::ParticleSystem> particleSystem;
};

}  // namespace fern
