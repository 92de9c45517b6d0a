#pragma once

#include <vector>

#include "ai/functions/ai_function.h"

namespace fern {

// The timers and functions of one sprite that catch up on time spent away.
class SpriteAccelerate {
 public:
  void AddAccelerateItem(IAccelerateElapseTime& item) { accelerateList.push_back({&item}); }
  void ClearAccelerate() { accelerateList.clear(); }
  // Steps the unfinished items, the last first, and answers whether any of them wants more time.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step);

 private:
  struct Entry {
    Ref<IAccelerateElapseTime> item;
    bool complete = false;
  };

  std::vector<Entry> accelerateList;
};

}  // namespace fern
