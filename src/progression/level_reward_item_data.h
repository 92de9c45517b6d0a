#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

enum class LevelRewardPayType { Free, Pay };
enum class LevelRewardStute { Initial, IsReceived, IsCollected };

// One of the rewards on offer at the end of a level.
struct LevelRewardItemData : Object {
  int64_t dropItemType = 1;  // sprite-type bits: 1 an article, 524288 a creature
  int articleId = 0;
  LevelRewardPayType payType = LevelRewardPayType::Free;
  LevelRewardStute state = LevelRewardStute::Initial;
  int count = 0;
  int price = 0;  // diamonds
};

}  // namespace fern
