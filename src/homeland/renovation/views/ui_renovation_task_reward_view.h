#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "tasks/task_model.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class UIRenovationTaskRewardView;
class UIRewardViewModel;

// Credits the rewards of one opening exactly once: when the opening animation ends, or as the popup goes if that is
// earlier.
class UIRenovationTaskRewardPresenter : public UIPresenter<UIRenovationTaskRewardView> {
 public:
  void RequestData();
  void SendReward(bool fly);
  void Release();

  Ptr<UIRewardViewModel> model;

 private:
  bool credited = true;
};

// The reward popup of design tasks, spending stages, the newbie chain's last task and free packs: its rewards,
// credited at the end of its opening animation; a tap on the background then closes it and runs its close action.
class UIRenovationTaskRewardView : public UIBaseView {
 public:
  void SetRewardInfo(const std::vector<RewardData>& rewards);
  void SetItemInfo(int index, int rewardId, int rewardNum);
  void PlayerAnimarion(const std::string& animationName, const std::string& soundName, const Action<>& done);
  // World positions: where each reward starts its flight, and where articles go.
  Vec3 GetPosition(int index) const;
  Vec3 GetEndPos() const;
  const Ptr<UIRenovationTaskRewardPresenter>& Presenter() const { return presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void OnAnimationEnded();

  Ptr<UIRenovationTaskRewardPresenter> presenter;
  UIItemList<> items;
  Action<> animationDone;
  bool waitingForAnimation = false;
};

}  // namespace fern
