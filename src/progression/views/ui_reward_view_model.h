#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "tasks/task_model.h"
#include "ui/core/ui_model.h"

namespace fern {

// What a reward popup shows and credits: the model is filled by whoever pays the reward.
class UIRewardViewModel : public UIModel {
 public:
  std::vector<RewardData> rewardDatas;
  std::string animationName;  // "UI_Open" when empty
  std::string soundName;
  Vec3 endPos{0, 0, 0};  // where delivered articles fly; zero for the popup's own end point
  bool isNeedSendReward = true;
  int path = 0;  // the obtain path of credited currencies
  // Once the rewards have been credited, which happens once: at the end of the opening animation, or as the popup
  // goes if it goes before that.
  Action<> onRewardSent;
  Action<> onCloseRewardView;
};

}  // namespace fern
