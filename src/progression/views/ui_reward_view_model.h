#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// What a reward popup shows: the model is filled by whoever pays the reward.
class UIRewardViewModel : public UIModel {};

}  // namespace fern
