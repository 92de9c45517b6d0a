#pragma once

#include "base/object.h"

namespace fern {

enum class LevelRewardPayType { Free, Pay };

// One of the rewards on offer at the end of a level.
struct LevelRewardItemData : Object {
  int articleId = 0;
  LevelRewardPayType payType = LevelRewardPayType::Free;
};

}  // namespace fern
