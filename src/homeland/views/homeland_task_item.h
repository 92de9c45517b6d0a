#pragma once

#include <string_view>

#include "base/delegate.h"
#include "core/bus/subscriptions.h"
#include "tasks/task_model.h"
#include "ui/core/ui_element.h"

namespace fern {

// One row of the homeland's task panel: the task's icon, what it asks, how far it has come and its reward, with the
// buttons that act on it: take the reward, skip it for diamonds, help it along with an advert, or find its target.
// Taking the reward slides the finished task out on a copy while the row, already showing the next, slides in.
class HomelandTaskItem : public UIElement {
 public:
  using OpenChain = Action<Ref<platform::Node>, int, int>;  // the icon, the task id, the row
  using StarFly = Action<Vec3>;                             // from this screen point

  HomelandTaskItem(const Ref<Node>& node, int index, const OpenChain& openChain, const Action<>& closeChain,
                   const StarFly& playAddStar, const Action<>& showHint);

  void Open(const Ptr<TaskModel>& task);
  void RefreshItem(const Ptr<TaskModel>& task, int index);
  void RefreshLocalization();
  void Release();
  const Ptr<TaskModel>& Model() const { return m_model; }
  // What skipping the task costs now, in diamonds; 0 when it cannot be skipped.
  int SkipPrice() const;

  void OnBtnBuyClick();
  void OnBtnReceivedClick();
  void OnBtnVideoClick();
  void OnBtnFindClick();
  void OnBtnIconClick();

 private:
  void SetTemporaryInfo();
  void SetBtnShow();
  void SetIcon(std::string_view panel);
  void SetProgressNum();
  void SetTaskName(std::string_view panel);
  void SetRewardsInfo(std::string_view panel);
  void SetBuyPrice();
  void IsShowBtnVideo(int adId);
  void IsShowBtnVideo() {}
  void SetBtnFindShow();
  void SetAdBtnMsgShow(int adId, bool show);
  void PlayAnimation();

  int m_index;
  Ptr<TaskModel> m_model;
  OpenChain m_actionOpenChainView;
  Action<> m_actionClosewChainView;
  StarFly m_actionPlayAddStarAnimation;
  Action<> m_showHint;
  Subscriptions listening;
  // The next task slides in under the finger that claimed the last one: its buttons wait until it has come to rest,
  // so that a second tap on the claim does not pay for the new task's skip.
  bool m_sliding = false;
};

}  // namespace fern
